#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "math/Types.h"

namespace vigil {
class SplinePath;
}

namespace vigil::game {

class LineOfSight;

// The city's streets as a driver knows them: points every few metres along each traffic lane,
// joined along the lane both ways (the hero may drive against the traffic) and to the nearest
// point of every other lane close by where the way across is clear: the lane beside, the
// crossing street, the turn into a side street.
class LaneGraph {
 public:
  static constexpr float spacing = 8;       // metres between the points of a lane
  static constexpr float linkReach = 12;    // lanes this close are joined
  static constexpr float entryReach = 120;  // how far a start or an end looks for lanes in sight

  LaneGraph() = default;
  LaneGraph(const std::vector<const SplinePath*>& lanes, const LineOfSight& sight);

  bool empty() const { return nodes_.empty(); }
  size_t size() const { return nodes_.size(); }
  // The shortest way from one place to another along the lanes: straight from `from` to a lane
  // point in its sight, along the lanes, and straight from a lane point in sight of `to`. The
  // lane points of that way; empty when an end sees no lane near or no lanes join them.
  std::vector<Vec3> route(Vec3 from, Vec3 to, const LineOfSight& sight) const;

 private:
  struct Link {
    int to;
    float cost;
  };
  struct Node {
    Vec3 at;
    int lane;
    int index;  // along its lane
    std::vector<Link> links;
  };

  void addLane(const SplinePath& lane, int laneNumber);
  void joinLanes(const LineOfSight& sight);
  void link(int a, int b);
  // The lane points near `place` that it sees, with the distance to each.
  std::vector<Link> inSight(Vec3 place, const LineOfSight& sight) const;
  int64_t cellOf(Vec3 p) const;
  template <class Visit>
  void forEachNear(Vec3 p, float reach, Visit visit) const;

  std::vector<Node> nodes_;
  std::vector<int> laneLengths_;  // points per lane
  std::vector<bool> laneClosed_;
  std::unordered_map<int64_t, std::vector<int>> cells_;  // nodes by square of linkReach
};

}  // namespace vigil::game
