/*
 * Samples lanes into points, links them into an undirected graph and searches it with A* for the
 * shortest way between two places. The constructor adds the lanes before joining them, because
 * joinLanes finds neighbours through the cell grid that addLane fills. route only reads the graph:
 * it attaches both ends to the points they see, then searches between them.
 */
#include "autoplay/LaneGraph.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <queue>

#include "autoplay/LineOfSight.h"
#include "spline/SplinePath.h"

namespace vigil::game {
namespace {

// The way off the lanes, to the first and from the last lane point, counts this much more than
// its length: off the lanes the way runs over open ground the vehicle may not hold to exactly.
constexpr float offLane = 1.5f;
// A lane's own points this far apart along it may be joined across (a lane that turns back on
// itself), nearer ones are neighbours already.
constexpr int ownLaneGap = 4;

}  // namespace

LaneGraph::LaneGraph(const std::vector<const SplinePath*>& lanes, const LineOfSight& sight) {
  for (const SplinePath* lane : lanes) {
    // Null and zero-length lanes are skipped and take no number, so a lane number stays a valid
    // index into laneLengths_ and laneClosed_.
    if (lane && lane->length() > 0) addLane(*lane, static_cast<int>(laneLengths_.size()));
  }
  joinLanes(sight);
}

void LaneGraph::addLane(const SplinePath& lane, int laneNumber) {
  const float length = lane.length();
  const bool closed = lane.closed();
  // Rounding up keeps points at most spacing apart along the lane: an open 20 m lane gets 3 steps
  // and 4 points, about 6.7 m apart. A closed lane leaves out the final point, which would repeat
  // its first.
  const int steps = std::max(closed ? 3 : 1, static_cast<int>(std::ceil(length / spacing)));
  const int count = closed ? steps : steps + 1;
  const int first = static_cast<int>(nodes_.size());
  for (int i = 0; i < count; ++i) {
    const Vec3 at = lane.pointAt(length * static_cast<float>(i) / static_cast<float>(steps));
    nodes_.push_back({at, laneNumber, i, {}});
    cells_[cellOf(at)].push_back(first + i);
    if (i > 0) link(first + i - 1, first + i);
  }
  if (closed) link(first + count - 1, first);
  laneLengths_.push_back(count);
  laneClosed_.push_back(closed);
}

void LaneGraph::joinLanes(const LineOfSight& sight) {
  const int lanes = static_cast<int>(laneLengths_.size());
  for (int a = 0; a < static_cast<int>(nodes_.size()); ++a) {
    const Node& from = nodes_[static_cast<size_t>(a)];
    std::vector<int> best(static_cast<size_t>(lanes), -1);
    // Starting at linkReach makes the strict comparison below the range test too, needed because
    // forEachNear also hands over points further off.
    std::vector<float> bestDistance(static_cast<size_t>(lanes), linkReach);
    forEachNear(from.at, linkReach, [&](int b) {
      const Node& to = nodes_[static_cast<size_t>(b)];
      if (to.lane == from.lane) {
        const int count = laneLengths_[static_cast<size_t>(from.lane)];
        int gap = std::abs(to.index - from.index);
        // Round a closed lane the shorter way counts: with 10 points, indices 1 and 9 are 2 apart,
        // not 8, and so are not joined.
        if (laneClosed_[static_cast<size_t>(from.lane)]) gap = std::min(gap, count - gap);
        if (gap < ownLaneGap) return;
      }
      const float d = glm::distance(from.at, to.at);
      if (d < bestDistance[static_cast<size_t>(to.lane)]) {
        bestDistance[static_cast<size_t>(to.lane)] = d;
        best[static_cast<size_t>(to.lane)] = b;
      }
    });
    for (int b : best) {
      if (b >= 0 && sight.clear(from.at, nodes_[static_cast<size_t>(b)].at)) link(a, b);
    }
  }
}

// Links are stored at both ends, so looking through a's list alone is enough to avoid a duplicate
// when b later picks a.
void LaneGraph::link(int a, int b) {
  auto& links = nodes_[static_cast<size_t>(a)].links;
  if (std::any_of(links.begin(), links.end(), [&](const Link& l) { return l.to == b; })) return;
  const float cost =
      glm::distance(nodes_[static_cast<size_t>(a)].at, nodes_[static_cast<size_t>(b)].at);
  links.push_back({b, cost});
  nodes_[static_cast<size_t>(b)].links.push_back({a, cost});
}

std::vector<Vec3> LaneGraph::route(Vec3 from, Vec3 to, const LineOfSight& sight) const {
  const std::vector<Link> entries = inSight(from, sight);
  const std::vector<Link> exits = inSight(to, sight);
  if (entries.empty() || exits.empty()) return {};
  // A search from the start through the lanes to the end, both standing outside the graph: the
  // end is the node past the last, reached from every lane point that sees it.
  const size_t n = nodes_.size();
  const int end = static_cast<int>(n);
  std::vector<float> exitCost(n, -1);
  for (const Link& e : exits) exitCost[static_cast<size_t>(e.to)] = e.cost;
  std::vector<float> cost(n + 1, std::numeric_limits<float>::infinity());
  std::vector<int> previous(n + 1, -1);
  using Entry = std::pair<float, int>;  // estimated total, node
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // The straight distance never exceeds the remaining cost, since links cost their length and
  // exits more, so the way is the shortest once end is taken from the queue.
  const auto estimate = [&](int node) {
    return node == end ? 0 : glm::distance(nodes_[static_cast<size_t>(node)].at, to);
  };
  const auto reach = [&](int node, int via, float through) {
    if (through >= cost[static_cast<size_t>(node)]) return;
    cost[static_cast<size_t>(node)] = through;
    previous[static_cast<size_t>(node)] = via;
    open.emplace(through + estimate(node), node);
  };
  for (const Link& e : entries) reach(e.to, -1, e.cost);
  while (!open.empty()) {
    const auto [total, at] = open.top();
    open.pop();
    if (at == end) break;
    const float here = cost[static_cast<size_t>(at)];
    // Queued totals can't be lowered, so a node reached again more cheaply is queued twice; the
    // dearer entry is dropped here, with a margin for rounding.
    if (total - estimate(at) > here + 1e-3f) continue;  // a cheaper way here was found since
    for (const Link& l : nodes_[static_cast<size_t>(at)].links) reach(l.to, at, here + l.cost);
    if (const float out = exitCost[static_cast<size_t>(at)]; out >= 0) reach(end, at, here + out);
  }
  if (previous[static_cast<size_t>(end)] < 0) return {};
  std::vector<Vec3> way;
  // Entry points have -1 as previous, which ends the walk back; from and to themselves are not in
  // the result.
  for (int at = previous[static_cast<size_t>(end)]; at >= 0;
       at = previous[static_cast<size_t>(at)]) {
    way.push_back(nodes_[static_cast<size_t>(at)].at);
  }
  std::reverse(way.begin(), way.end());
  return way;
}

std::vector<LaneGraph::Link> LaneGraph::inSight(Vec3 place, const LineOfSight& sight) const {
  std::vector<Link> seen;
  forEachNear(place, entryReach, [&](int n) {
    const Vec3 at = nodes_[static_cast<size_t>(n)].at;
    const float d = glm::distance(place, at);
    if (d <= entryReach && sight.clear(place, at)) seen.push_back({n, d * offLane});
  });
  return seen;
}

int64_t LaneGraph::cellOf(Vec3 p) const {
  // floor keeps squares equal across zero: x = -5 gives -1, where a plain cast would give 0 and
  // merge two squares.
  const auto x = static_cast<int64_t>(std::floor(p.x / linkReach));
  const auto z = static_cast<int64_t>(std::floor(p.z / linkReach));
  return (x << 32) ^ (z & 0xffffffff);
}

template <class Visit>
void LaneGraph::forEachNear(Vec3 p, float reach, Visit visit) const {
  // Whole squares are visited, so callers must test the distance themselves; a reach of 12 covers
  // 3 by 3 squares.
  const int cells = static_cast<int>(std::ceil(reach / linkReach));
  for (int dx = -cells; dx <= cells; ++dx) {
    for (int dz = -cells; dz <= cells; ++dz) {
      const Vec3 at =
          p + Vec3(static_cast<float>(dx) * linkReach, 0, static_cast<float>(dz) * linkReach);
      const auto found = cells_.find(cellOf(at));
      if (found == cells_.end()) continue;
      for (int node : found->second) visit(node);
    }
  }
}

}  // namespace vigil::game
