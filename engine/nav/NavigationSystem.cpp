/*
 * Gives an activated scene a navigation mesh and a crowd, and moves the registered agents over it.
 * The scene's geometry is hashed, and its mesh is read from the cache or built and stored. Each
 * frame afterUpdate joins agents without a place, passes on changed targets and settings, steps
 * the crowd and copies the results back to the transforms. The shared state is agent.crowd_, where
 * index is the agent's place in the current crowd and -1 means none. Without a mesh there is no
 * crowd, and afterUpdate does nothing.
 */
#include "nav/NavigationSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <thread>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "math/Mathf.h"
#include "math/Rotation.h"
#include "nav/NavCrowd.h"
#include "nav/NavMesh.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavMeshArea.h"
#include "nav/NavMeshBuilder.h"
#include "nav/StaticColliderGeometry.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil {
namespace {

// Set by the constructor, so the newest system is current; a destructor clears it only if it still
// names that system.
NavigationSystem* currentSystem = nullptr;
// Agents beyond this wait for a free place; far more than any scene of the game walks at once.
constexpr int kCrowdCapacity = 256;

// The boxes of the scene's enabled areas, whether their objects are active or not.
std::vector<NavGeometry::Box> areasOf(const Scene& scene) {
  std::vector<NavGeometry::Box> boxes;
  scene.forEachObject([&boxes](GameObject& object) {
    for (const NavMeshArea* area : object.getComponents<NavMeshArea>()) {
      if (!area->enabled()) continue;
      // The box is aligned to the world axes whatever the object's rotation. abs keeps its lower
      // corner below the upper one when a size is negative.
      const Vec3 centre = object.transform().position(), half = glm::abs(area->size) * 0.5f;
      boxes.push_back({centre - half, centre + half});
    }
  });
  return boxes;
}

}  // namespace

NavigationSystem::NavigationSystem(std::filesystem::path cacheFolder, NavBuildSettings settings)
    : settings_(settings), cache_(std::move(cacheFolder)), source_(staticColliderGeometry) {
  if (currentSystem) Log::error("a second navigation system was created while one is running");
  currentSystem = this;
}

NavigationSystem::~NavigationSystem() {
  // Agents can outlive the system, so their pointer back to it and their place are cleared.
  for (NavMeshAgent* agent : agents_) {
    agent->crowd_.system = nullptr;
    agent->crowd_.index = -1;
  }
  if (currentSystem == this) currentSystem = nullptr;
}

NavigationSystem* NavigationSystem::currentOrNull() {
  return currentSystem;
}

void NavigationSystem::registerComponents(ComponentRegistry& registry) {
  registry.add<NavMeshAgent>("NavMeshAgent");
  registry.add<NavMeshArea>("NavMeshArea");
}

const std::vector<Vec3>& NavigationSystem::debugTriangles() const {
  static const std::vector<Vec3> none;
  return mesh_ ? mesh_->triangles() : none;
}

std::vector<NavAgentPath> NavigationSystem::debugPaths() const {
  std::vector<NavAgentPath> paths;
  for (const NavMeshAgent* agent : agents_) {
    if (agent->hasPath()) paths.push_back({agent, crowd_->path(agent->crowd_.index)});
  }
  return paths;
}

// --- the mesh of a scene -----------------------------------------------------------------------

void NavigationSystem::sceneActivated(Scene& scene) {
  // The crowd was made over this mesh, so it goes first.
  crowd_.reset();
  mesh_.reset();
  // Agents that outlive the old scene join the new crowd in the next update.
  for (NavMeshAgent* agent : agents_) agent->crowd_.index = -1;
  NavGeometry geometry = source_ ? source_(scene) : NavGeometry{};
  // Without areas the whole geometry is used; areas narrow it to their boxes.
  if (const auto areas = areasOf(scene); !areas.empty()) geometry = geometry.insideBoxes(areas);
  if (geometry.empty()) return;
  mesh_ = loadOrBuild(scene.name(), geometry);
  if (!mesh_) return;
  crowd_ = NavCrowd::create(*mesh_, kCrowdCapacity);
  if (!crowd_) Log::error("the navigation crowd of '" + scene.name() + "' cannot be made");
}

std::unique_ptr<NavMesh> NavigationSystem::loadOrBuild(const std::string& scene,
                                                       const NavGeometry& geometry) {
  const uint64_t hash = NavMeshBuilder::inputHash(geometry, settings_);
  if (std::optional<NavMeshData> cached = readCache(scene, hash)) {
    // A cached mesh with no tiles records that the scene has no walkable ground, and ends here
    // without a build.
    if (cached->tiles.empty()) return nullptr;
    std::string why;
    if (auto mesh = NavMesh::create(std::move(*cached), &why)) {
      Log::info("navigation mesh for '" + scene + "' read from " + cache_.fileFor(scene).string());
      return mesh;
    }
    Log::error("navigation mesh cache " + cache_.fileFor(scene).string() + " is damaged (" + why +
               "); building it again");
  }
  return build(scene, geometry, hash);
}

std::optional<NavMeshData> NavigationSystem::readCache(const std::string& scene,
                                                       uint64_t hash) const {
  NavMeshCache::Read read = cache_.load(scene, hash);
  const std::string file = cache_.fileFor(scene).string();
  switch (read.status) {
    case NavMeshCache::Status::Loaded:
      return std::move(read.data);
    case NavMeshCache::Status::Damaged:
      Log::error("navigation mesh cache " + file + " is damaged (" + read.problem +
                 "); building it again");
      break;
    case NavMeshCache::Status::Stale:
      Log::info("navigation mesh cache " + file + " is out of date (" + read.problem +
                "); building it again");
      break;
    case NavMeshCache::Status::Missing:
      break;
  }
  return std::nullopt;
}

std::unique_ptr<NavMesh> NavigationSystem::build(const std::string& scene,
                                                 const NavGeometry& geometry, uint64_t hash) const {
  const auto started = std::chrono::steady_clock::now();
  std::string error;
  NavMeshData data = NavMeshBuilder::build(
      geometry, settings_, std::max(1u, std::thread::hardware_concurrency()), &error);
  // An error does not end the build: tiles that did succeed still make a mesh for this session.
  if (!error.empty()) {
    // Not cached: the next load tries again.
    Log::error("navigation mesh for '" + scene + "': " + error);
  } else if (std::string why; !cache_.store(scene, hash, data, &why)) {
    Log::warning("navigation mesh for '" + scene + "' is not cached: " + why);
  }
  // Comes after the store, so an empty result without errors is cached too.
  if (data.tiles.empty()) return nullptr;
  const size_t tiles = data.tiles.size();
  std::string why;
  auto mesh = NavMesh::create(std::move(data), &why);
  if (!mesh) {
    Log::error("navigation mesh for '" + scene + "' cannot be used: " + why);
    return nullptr;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started)
                      .count();
  Log::info("navigation mesh for '" + scene + "' built: " + std::to_string(tiles) + " tiles in " +
            std::to_string(ms) + " ms");
  return mesh;
}

// --- agents ------------------------------------------------------------------------------------

void NavigationSystem::add(NavMeshAgent& agent) {
  agent.crowd_.system = this;
  agent.crowd_.index = -1;
  agents_.push_back(&agent);
}

// Must not run while afterUpdate walks agents_, since erasing would invalidate its loop.
void NavigationSystem::remove(NavMeshAgent& agent) {
  if (crowd_ && agent.crowd_.index >= 0) crowd_->remove(agent.crowd_.index);
  agent.crowd_.system = nullptr;
  agent.crowd_.index = -1;
  std::erase(agents_, &agent);
}

// Requires a crowd and an agent that has a place in it.
float NavigationSystem::remainingDistance(const NavMeshAgent& agent) const {
  return crowd_->remainingDistance(agent.crowd_.index);
}

// Agents are steered before the crowd steps, so that the step sees the new targets and speeds.
// With dt zero the crowd holds still, but transforms are still set to its positions.
void NavigationSystem::afterUpdate(float dt) {
  if (!crowd_) return;
  for (NavMeshAgent* agent : agents_) {
    // An agent that finds no ground or no room keeps -1 and tries again next frame.
    if (agent->crowd_.index < 0) join(*agent);
    if (agent->crowd_.index >= 0) steer(*agent);
  }
  if (dt > 0) crowd_->update(dt);
  for (NavMeshAgent* agent : agents_) {
    if (agent->crowd_.index >= 0) follow(*agent, dt);
  }
}

void NavigationSystem::join(NavMeshAgent& agent) {
  auto& state = agent.crowd_;
  const auto at = mesh_->nearestAnywhere(agent.transform().position());
  if (!at) return;
  const int index = crowd_->add(*at, agent.settings());
  if (index < 0) {
    // A waiting agent comes here each frame, so the flag keeps the log to one line for it.
    if (!state.warnedFull) {
      Log::warning("the navigation crowd is full; '" + agent.gameObject().path() +
                   "' waits for a place");
    }
    state.warnedFull = true;
    return;
  }
  state.index = index;
  // The add above took the current settings, so nothing is pending. A destination given while the
  // agent was waiting, or kept from an earlier scene, is asked for again by the steer that
  // follows.
  state.settingsChanged = false;
  state.pathFound = false;
  state.arrived = false;
  state.destinationChanged = state.hasDestination;
}

void NavigationSystem::steer(NavMeshAgent& agent) {
  auto& state = agent.crowd_;
  // A path still being searched finishes first; replacing it every frame (a chaser updating
  // its target each step) would keep a long search from ever completing.
  if (state.destinationChanged && crowd_->pathState(state.index) != NavCrowd::PathState::Pending) {
    if (const auto target = reachableTarget(agent)) crowd_->requestMove(state.index, *target);
    state.destinationChanged = false;
    // An arrived agent was halted with speed 0, so a new destination must also send its real
    // settings again.
    state.settingsChanged |= state.arrived;
    state.arrived = false;
  }
  if (state.settingsChanged) {
    NavAgentSettings settings = agent.settings();
    // Halted, it keeps its path (for remainingDistance) but may no longer move along it.
    if (state.arrived) settings.speed = 0;
    crowd_->setSettings(state.index, settings);
    state.settingsChanged = false;
  }
}

std::optional<NavPoint> NavigationSystem::reachableTarget(const NavMeshAgent& agent) const {
  const auto nearest = mesh_->nearestAnywhere(agent.crowd_.destination);
  // 0 means the agent stands on no polygon; its island is then unknown and the plain nearest point
  // has to do.
  const uint32_t standingOn = crowd_->polygon(agent.crowd_.index);
  if (!nearest || standingOn == 0) return nearest;
  const int island = mesh_->islandOf(standingOn);
  if (mesh_->islandOf(nearest->polygon) == island) return nearest;
  // Detour would walk a path toward an unreachable point only as far as its search happened to
  // end; the nearest point of the agent's own island is where it can get closest.
  return mesh_->nearestOnIsland(agent.crowd_.destination, island);
}

void NavigationSystem::follow(NavMeshAgent& agent, float dt) {
  auto& state = agent.crowd_;
  Transform& transform = agent.transform();
  const Vec3 position = crowd_->position(state.index);
  const Vec3 velocity = crowd_->velocity(state.index);
  // Agents stand upright and turn about the vertical only, toward where they are going.
  const Vec3 forward = transform.forward();
  // Degrees from +z toward +x, so (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
  const float facing = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
  const float heading = std::atan2(velocity.x, velocity.z) * Mathf::Rad2Deg;
  const float turn = Mathf::deltaAngle(facing, heading);
  // The limit is on the squared speed, so at 0.01 units per second or less the heading counts as
  // noise and the agent keeps its facing.
  const bool moving = velocity.x * velocity.x + velocity.z * velocity.z > 1e-4f;
  if (dt > 0 && moving && std::abs(turn) > 1e-3f) {
    // At 120 degrees per second and a dt of 0.05 a frame turns at most 6 degrees, so a turn of 20
    // is spread over several.
    const float step = std::clamp(turn, -agent.angularSpeed() * dt, agent.angularSpeed() * dt);
    transform.setPositionAndRotation(position, Rotation::angleAxis(facing + step, {0, 1, 0}));
  } else {
    transform.setPosition(position);
  }

  const NavCrowd::PathState path = crowd_->pathState(state.index);
  // While a search is pending, pathFound keeps its last value.
  if (path == NavCrowd::PathState::Valid) state.pathFound = true;
  if (path == NavCrowd::PathState::Failed) state.pathFound = false;
  const bool walking = path == NavCrowd::PathState::Valid;
  if (walking && !state.arrived && agent.stoppingDistance() > 0) {
    // Braking starts early enough to come to rest at the stopping distance.
    const float speed = glm::length(velocity);
    // Speed squared over twice the acceleration: at speed 3 and acceleration 8 this is 9 / 16,
    // about 0.56. The floor of 0.01 keeps an acceleration of zero from dividing by zero.
    const float braking = speed * speed / (2.0f * std::max(agent.acceleration(), 0.01f));
    if (crowd_->nearPathEnd(state.index, agent.stoppingDistance() + braking)) {
      state.arrived = true;
      // The halt takes effect in the next frame's steer, which sends a speed of 0.
      state.settingsChanged = true;
    }
  }
}

}  // namespace vigil
