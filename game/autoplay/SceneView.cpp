/*
 * Walks the active scene about once a second, sorts what it finds into lists, and answers the
 * bot's questions from those lists. refresh() has to run before the queries can find anything. The
 * queries test each reference and its active state again, so something hidden since the last walk
 * drops out at once, while a new object waits for the next walk. The lane graph is built apart
 * from this, on first request, and lasts until forget().
 */
#include "autoplay/SceneView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "autoplay/LaneGraph.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "level/CheckPoints.h"
#include "level/DestinationPoint.h"
#include "level/Obstacles.h"
#include "level/PickUpScript.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "render/Camera.h"
#include "spline/SplinePath.h"
#include "state/Tags.h"
#include "ui/Slider.h"
#include "vehicle/VehicleController.h"

namespace vigil::game {
namespace {

constexpr double scanInterval = 1;  // seconds of real time between looks over the scene
constexpr float emptyBar = 0.01f;   // a bar filled this little is empty: the enemy is down
constexpr const char* lanesRoot = "City/Traffic";
constexpr const char* trafficTag = "Vehicle";
constexpr float degreesPerRadian = 57.29578f;

// Which kind of trigger a component is, by what a player sees of it: a waypoint or a passenger
// errand's zone (0), the crime scene (1), the finish (2); -1 for none of these.
int rankOf(const Component& c, const GameObject& object) {
  if (dynamic_cast<const CheckPoints*>(&c)) return 0;
  if (dynamic_cast<const PickUpScript*>(&c)) return object.compareTag("Customer") ? 0 : -1;
  if (dynamic_cast<const Obstacles*>(&c)) return object.compareTag("box") ? 0 : -1;
  // The tag decides here: one component class ranks 1 on "carOut" and 2 on "Finish", and with
  // another tag it falls through to -1.
  if (dynamic_cast<const DestinationPoint*>(&c)) {
    if (object.compareTag("carOut")) return 1;
    if (object.compareTag("Finish")) return 2;
  }
  return -1;
}

}  // namespace

SceneView::SceneView(Engine& engine) : engine_(engine) {}

// Defined here because the header only declares LaneGraph, and unique_ptr needs the full type to
// delete it.
SceneView::~SceneView() = default;

void SceneView::refresh(double realTime) {
  // After a scan at 10.0 the next is due at 11.0, so a call at 10.5 keeps the old lists.
  if (realTime < nextScan_) return;
  nextScan_ = realTime + scanInterval;
  players_.clear();
  triggers_.clear();
  enemies_.clear();
  traffic_.clear();
  const Scene& scene = engine_.activeScene();
  for (size_t i = 0; i < scene.rootCount(); ++i) scan(scene.root(i));
}

void SceneView::forget() {
  // A time in the past makes the next refresh() scan at once instead of waiting out the interval.
  nextScan_ = -1;
  players_.clear();
  triggers_.clear();
  enemies_.clear();
  traffic_.clear();
  // refresh() leaves the graph alone, so this is where one built from the previous scene's paths
  // gets dropped.
  lanes_.reset();
}

// Inactive objects are listed too, since they may be switched on before the next scan; the queries
// check for that. The tests are independent, so one object can land in several lists.
void SceneView::scan(GameObject& object) {
  if (object.compareTag(Tags::PLAYER_TAG)) players_.emplace_back(&object);
  if (object.compareTag(Tags::ENEMY_TAG)) scanEnemy(object);
  if (object.compareTag(trafficTag)) traffic_.emplace_back(&object);
  scanTrigger(object);
  for (size_t i = 0; i < object.childCount(); ++i) scan(object.child(i));
}

void SceneView::scanTrigger(GameObject& object) {
  for (const auto& c : object.components()) {
    if (const int rank = rankOf(*c, object); rank >= 0) triggers_.push_back({c.get(), rank});
  }
}

// Looks only at direct children and takes the first with a Slider. An enemy without such a child
// is never listed.
void SceneView::scanEnemy(GameObject& object) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    if (auto* bar = object.child(i).getComponent<Slider>()) {
      enemies_.push_back({&object, bar});
      return;
    }
  }
}

GameObject* SceneView::hero() const {
  for (const auto& p : players_) {
    if (p && p->activeInHierarchy() && p->getComponent<CharacterController>()) return p.get();
  }
  return nullptr;
}

GameObject* SceneView::vehicle() const {
  // The hero takes precedence: while he is active, no vehicle is reported even if one is active
  // too.
  if (hero()) return nullptr;
  for (const auto& p : players_) {
    if (p && p->activeInHierarchy() && p->getComponent<VehicleController>()) return p.get();
  }
  return nullptr;
}

std::optional<Vec3> SceneView::nextTrigger(Vec3 from) const {
  std::optional<Vec3> best;
  int bestRank = std::numeric_limits<int>::max();
  float bestDistance = std::numeric_limits<float>::max();
  for (const Trigger& t : triggers_) {
    const Component* c = t.component.get();
    if (!c || !c->isActiveAndEnabled() || t.rank > bestRank) continue;
    const Vec3 at = nearestInside(c->gameObject(), from);
    const float d = glm::distance(at, from);
    // Rank beats distance: a rank 0 trigger 80 m away replaces a rank 1 trigger at 5 m. Distance
    // decides only between equal ranks, as higher ones were skipped above.
    if (t.rank < bestRank || d < bestDistance) {
      best = at;
      bestRank = t.rank;
      bestDistance = d;
    }
  }
  return best;
}

Vec3 SceneView::nearestInside(const GameObject& trigger, Vec3 from) {
  // A waypoint across the whole road is reached in one's own lane: aim at its nearest part, a
  // little way in, not at its middle on the far side of the centre line.
  constexpr float inside = 1.5f;
  const BoxCollider* box = trigger.getComponent<BoxCollider>();
  const Transform& frame = trigger.transform();
  if (!box || !box->isTrigger()) return frame.position();
  // Working in the trigger's own space lets the clamp follow a rotated box. The inset is therefore
  // in local units and scales with the object.
  const Vec3 local = frame.inverseTransformPoint(from);
  const Vec3 half = box->size() * 0.5f;
  const Vec3 centre = box->center();
  const auto clampTo = [&](float v, float c, float h) {
    // With a half width of 6 the room is 4.5, so a local x of 5 off the centre is pulled in to
    // 4.5. A box under 3 wide gets no room and is aimed at in its centre; a negative room would
    // give std::clamp reversed bounds.
    const float room = std::max(h - inside, 0.0f);
    return std::clamp(v, c - room, c + room);
  };
  return frame.transformPoint(
      Vec3(clampTo(local.x, centre.x, half.x), 0, clampTo(local.z, centre.z, half.z)));
}

std::optional<float> SceneView::trafficAhead(const GameObject& vehicle, float range) const {
  constexpr float laneHalfWidth = 2.4f;  // the vehicle's own width and some room either side
  const Vec3 at = vehicle.transform().position();
  Vec3 forward = vehicle.transform().forward();
  forward.y = 0;
  // A vehicle pointing straight up or down has no level heading, and normalizing a near-zero
  // vector would give useless numbers.
  if (glm::length(forward) < 1e-3f) return std::nullopt;
  forward = glm::normalize(forward);
  // The level perpendicular: forward (0, 0, 1) gives right (1, 0, 0).
  const Vec3 right(forward.z, 0, -forward.x);
  std::optional<float> nearest;
  for (const auto& t : traffic_) {
    const GameObject* car = t.get();
    if (!car || !car->activeInHierarchy()) continue;
    const Vec3 to = car->transform().position() - at;
    const float ahead = glm::dot(to, forward);
    // Splits the offset into distance along the heading and distance to the side: a car 20 m ahead
    // but 3 m aside is passed over. Height plays no part, as both axes are level. An offset of
    // zero is dropped too, which excludes the vehicle itself if it carries the traffic tag.
    if (ahead <= 0 || ahead > range || std::abs(glm::dot(to, right)) > laneHalfWidth) continue;
    if (!nearest || ahead < *nearest) nearest = ahead;
  }
  return nearest;
}

std::optional<Vec3> SceneView::nearestEnemy(Vec3 from) const {
  std::optional<Vec3> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Enemy& e : enemies_) {
    const GameObject* object = e.object.get();
    const Slider* bar = e.bar.get();
    if (!object || !bar || !object->activeInHierarchy()) continue;
    const float range = bar->maxValue() - bar->minValue();
    // An empty range is rejected first, as it would divide by zero. On a bar from 0 to 100, a
    // value of 2 still counts as standing and 0.5 as down.
    if (range <= 0 || (bar->value() - bar->minValue()) / range <= emptyBar) continue;
    const Vec3 at = object->transform().position();
    if (const float d = glm::distance(at, from); d < bestDistance) {
      best = at;
      bestDistance = d;
    }
  }
  return best;
}

float SceneView::cameraYaw() const {
  const Camera* camera = Camera::main();
  if (!camera) return 0;
  const Vec3 f = camera->transform().forward();
  // Zero degrees is along +z and 90 along +x, hence x before z in atan2.
  return std::atan2(f.x, f.z) * degreesPerRadian;
}

// Only the first call's sight goes into the graph; later calls get the stored one whatever they
// pass. If the root isn't found, a graph without paths is built and kept likewise.
const LaneGraph& SceneView::lanes(const LineOfSight& sight) {
  if (!lanes_) {
    std::vector<const SplinePath*> paths;
    if (const GameObject* root = engine_.find(lanesRoot)) {
      for (const SplinePath* p : root->getComponentsInChildren<SplinePath>(true))
        paths.push_back(p);
    }
    lanes_ = std::make_unique<LaneGraph>(paths, sight);
  }
  return *lanes_;
}

}  // namespace vigil::game
