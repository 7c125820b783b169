/*
 * Runs walking agents on a navigation mesh through a Detour crowd. Agents are known by the index
 * add returns; requestMove sets a goal, update advances every agent, and the getters read Detour's
 * agent records directly. The mesh must outlive the crowd, which keeps using its Detour data and
 * its query.
 */
#include "nav/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "nav/NavMesh.h"

namespace vigil {
namespace {

// The widest agent the crowd's neighbour grid is laid out for.
constexpr float kMaxAgentRadius = 2.0f;
constexpr int kMaxStraightPath = 64;

Vec3 toVec3(const float* v) {
  return {v[0], v[1], v[2]};
}

// Clamps settings into ranges the crowd can work with; angularSpeed and stoppingDistance are not
// passed on. The radius may not exceed the one given to init in create.
dtCrowdAgentParams paramsOf(const NavAgentSettings& s) {
  dtCrowdAgentParams p{};
  p.radius = std::clamp(s.radius, 0.0f, kMaxAgentRadius);
  p.height = std::max(s.height, 0.01f);
  p.maxAcceleration = std::max(s.acceleration, 0.0f);
  p.maxSpeed = std::max(s.speed, 0.0f);
  // Detour's usual reach for neighbours and for straightening the path ahead.
  p.collisionQueryRange = std::max(p.radius, 0.1f) * 12.0f;
  // Radius 0.5 gives 6 m for neighbours and 15 m for the path; the 0.1 floor keeps both ranges
  // above zero for a tiny agent.
  p.pathOptimizationRange = std::max(p.radius, 0.1f) * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return p;
}

}  // namespace

std::unique_ptr<NavCrowd> NavCrowd::create(NavMesh& mesh, int capacity) {
  std::unique_ptr<NavCrowd> crowd(new NavCrowd(mesh));
  crowd->crowd_ = dtAllocCrowd();
  // On failure the unique_ptr runs the destructor, which frees whatever was allocated.
  if (!crowd->crowd_ || !crowd->crowd_->init(capacity, kMaxAgentRadius, &mesh.detour())) {
    return nullptr;
  }
  return crowd;
}

NavCrowd::~NavCrowd() {
  dtFreeCrowd(crowd_);
}

// Detour returns null for an index out of range, so callers must pass one that add handed out.
const dtCrowdAgent& NavCrowd::agent(int index) const {
  return *crowd_->getAgent(index);
}

// Detour returns -1 when the crowd is full; that value must not reach the other methods. Only the
// position is passed, as Detour finds the polygon itself.
int NavCrowd::add(const NavPoint& at, const NavAgentSettings& settings) {
  const dtCrowdAgentParams params = paramsOf(settings);
  return crowd_->addAgent(&at.position.x, &params);
}

void NavCrowd::remove(int agent) {
  crowd_->removeAgent(agent);
}

void NavCrowd::setSettings(int agent, const NavAgentSettings& settings) {
  const dtCrowdAgentParams params = paramsOf(settings);
  crowd_->updateAgentParameters(agent, &params);
}

// Only files the request: the path is searched during later update calls, and pathState reports
// Pending meanwhile.
void NavCrowd::requestMove(int agent, const NavPoint& target) {
  crowd_->requestMoveTarget(agent, target.polygon, &target.position.x);
}

void NavCrowd::update(float dt) {
  crowd_->update(dt, nullptr);
}

NavCrowd::PathState NavCrowd::pathState(int index) const {
  switch (agent(index).targetState) {
    case DT_CROWDAGENT_TARGET_NONE:
      return PathState::None;
    case DT_CROWDAGENT_TARGET_VALID:
      return PathState::Valid;
    case DT_CROWDAGENT_TARGET_FAILED:
      return PathState::Failed;
    // Covers Detour's requesting and waiting states, where the path is not settled yet.
    default:
      return PathState::Pending;
  }
}

Vec3 NavCrowd::position(int index) const {
  return toVec3(agent(index).npos);
}

Vec3 NavCrowd::velocity(int index) const {
  return toVec3(agent(index).vel);
}

uint32_t NavCrowd::polygon(int index) const {
  return agent(index).corridor.getFirstPoly();
}

std::vector<Vec3> NavCrowd::path(int index) const {
  const dtPathCorridor& corridor = agent(index).corridor;
  float corners[kMaxStraightPath * 3];
  int count = 0;
  // Pulls the polygon corridor into corner points, three floats each, starting at the agent's
  // position.
  mesh_.query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                 corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                 kMaxStraightPath, 0);
  std::vector<Vec3> out;
  out.reserve(static_cast<size_t>(count) + 2);
  if (count == 0) out.push_back(toVec3(corridor.getPos()));
  for (int i = 0; i < count; ++i) out.push_back(toVec3(&corners[i * 3]));
  // A path longer than the buffer ends early; the rest is taken as a straight line.
  const Vec3 target = toVec3(corridor.getTarget());
  // The tolerance avoids repeating the target when the last corner already is it.
  if (out.empty() || glm::distance(out.back(), target) > 1e-3f) out.push_back(target);
  return out;
}

// Rebuilds the whole path on each call, which is why nearPathEnd tries the cached corners first.
float NavCrowd::remainingDistance(int index) const {
  const std::vector<Vec3> corners = path(index);
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

bool NavCrowd::nearPathEnd(int index, float distance) const {
  // The crowd keeps the next few corners; they settle it unless the end lies beyond them.
  const dtCrowdAgent& a = agent(index);
  Vec3 from = toVec3(a.npos);
  float length = 0;
  for (int i = 0; i < a.ncorners; ++i) {
    const Vec3 corner = toVec3(&a.cornerVerts[i * 3]);
    length += glm::distance(from, corner);
    // The length only grows, so the end cannot be within distance any more.
    if (length > distance) return false;
    if (a.cornerFlags[i] & DT_STRAIGHTPATH_END) return true;
    from = corner;
  }
  // Reached when the cached corners ran out within distance without the end flag, or there were
  // none. With distance 4 and corners at 1 m and 3 m along, only the full path can tell.
  return remainingDistance(index) <= distance;
}

}  // namespace vigil
