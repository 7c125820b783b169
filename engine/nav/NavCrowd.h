#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "math/Types.h"
#include "nav/NavAgentSettings.h"
#include "nav/NavPoint.h"

class dtCrowd;
struct dtCrowdAgent;

namespace vigil {

class NavMesh;

// Detour's crowd on one navigation mesh: agents that plan their paths, steer around each other
// and move along the mesh, all advanced by one update.
class NavCrowd {
 public:
  enum class PathState { None, Pending, Valid, Failed };

  // Null when Detour cannot make the crowd (out of memory).
  static std::unique_ptr<NavCrowd> create(NavMesh& mesh, int capacity);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // The new agent's index, or -1 when the crowd is full.
  int add(const NavPoint& at, const NavAgentSettings& settings);
  void remove(int agent);
  void setSettings(int agent, const NavAgentSettings& settings);
  void requestMove(int agent, const NavPoint& target);
  void update(float dt);

  PathState pathState(int agent) const;
  Vec3 position(int agent) const;
  Vec3 velocity(int agent) const;
  // The polygon the agent stands on, 0 while it is off the mesh.
  uint32_t polygon(int agent) const;
  // The corners from the agent to the end of its path, the agent's own position first.
  std::vector<Vec3> path(int agent) const;
  float remainingDistance(int agent) const;
  // Whether the agent is within `distance` of its path's end, measured along the path.
  bool nearPathEnd(int agent, float distance) const;

  dtCrowd& detour() { return *crowd_; }

 private:
  explicit NavCrowd(const NavMesh& mesh) : mesh_(mesh) {}
  const dtCrowdAgent& agent(int index) const;

  const NavMesh& mesh_;
  dtCrowd* crowd_ = nullptr;
};

}  // namespace vigil
