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

// A lane's own points this far apart along it may be joined across (a lane that turns back on
// itself), nearer ones are neighbours already.
constexpr int ownLaneGap = 4;
// Points in sight are looked for among this many nearest ones.
constexpr size_t sightCandidates = 16;

}  // namespace

LaneGraph::LaneGraph(const std::vector<const SplinePath*>& lanes, const LineOfSight& sight) {
  for (const SplinePath* lane : lanes) {
    if (lane && lane->length() > 0) addLane(*lane, static_cast<int>(laneLengths_.size()));
  }
  joinLanes(sight);
}

void LaneGraph::addLane(const SplinePath& lane, int laneNumber) {
  const float length = lane.length();
  const bool closed = lane.closed();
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
    std::vector<float> bestDistance(static_cast<size_t>(lanes), linkReach);
    forEachNear(from.at, linkReach, [&](int b) {
      const Node& to = nodes_[static_cast<size_t>(b)];
      if (to.lane == from.lane) {
        const int count = laneLengths_[static_cast<size_t>(from.lane)];
        int gap = std::abs(to.index - from.index);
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

void LaneGraph::link(int a, int b) {
  auto& links = nodes_[static_cast<size_t>(a)].links;
  if (std::any_of(links.begin(), links.end(), [&](const Link& l) { return l.to == b; })) return;
  const float cost = glm::distance(nodes_[static_cast<size_t>(a)].at, nodes_[static_cast<size_t>(b)].at);
  links.push_back({b, cost});
  nodes_[static_cast<size_t>(b)].links.push_back({a, cost});
}

std::vector<Vec3> LaneGraph::route(Vec3 from, Vec3 to, const LineOfSight& sight) const {
  const int start = nearestInSight(from, sight);
  const int end = nearestInSight(to, sight);
  if (start < 0 || end < 0) return {};
  std::vector<Vec3> way;
  for (int n : shortestChain(start, end)) way.push_back(nodes_[static_cast<size_t>(n)].at);
  return way;
}

int LaneGraph::nearestInSight(Vec3 place, const LineOfSight& sight) const {
  std::vector<std::pair<float, int>> near;
  forEachNear(place, entryReach, [&](int n) {
    const float d = glm::distance(place, nodes_[static_cast<size_t>(n)].at);
    if (d <= entryReach) near.emplace_back(d, n);
  });
  std::sort(near.begin(), near.end());
  for (size_t i = 0; i < near.size() && i < sightCandidates; ++i) {
    if (sight.clear(place, nodes_[static_cast<size_t>(near[i].second)].at)) return near[i].second;
  }
  // Nothing in sight: the nearest lane is still the best guess of where the streets are.
  return near.empty() ? -1 : near.front().second;
}

std::vector<int> LaneGraph::shortestChain(int from, int to) const {
  const size_t n = nodes_.size();
  std::vector<float> cost(n, std::numeric_limits<float>::infinity());
  std::vector<int> previous(n, -1);
  using Entry = std::pair<float, int>;  // estimated total, node
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const Vec3 goal = nodes_[static_cast<size_t>(to)].at;
  cost[static_cast<size_t>(from)] = 0;
  open.emplace(glm::distance(nodes_[static_cast<size_t>(from)].at, goal), from);
  while (!open.empty()) {
    const auto [estimate, at] = open.top();
    open.pop();
    if (at == to) break;
    const float here = cost[static_cast<size_t>(at)];
    if (estimate - glm::distance(nodes_[static_cast<size_t>(at)].at, goal) > here + 1e-3f) {
      continue;  // a stale entry: a cheaper way here was found since
    }
    for (const Link& l : nodes_[static_cast<size_t>(at)].links) {
      const float through = here + l.cost;
      if (through >= cost[static_cast<size_t>(l.to)]) continue;
      cost[static_cast<size_t>(l.to)] = through;
      previous[static_cast<size_t>(l.to)] = at;
      open.emplace(through + glm::distance(nodes_[static_cast<size_t>(l.to)].at, goal), l.to);
    }
  }
  if (from != to && previous[static_cast<size_t>(to)] < 0) return {};
  std::vector<int> chain;
  for (int at = to; at >= 0; at = previous[static_cast<size_t>(at)]) chain.push_back(at);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

int64_t LaneGraph::cellOf(Vec3 p) const {
  const auto x = static_cast<int64_t>(std::floor(p.x / linkReach));
  const auto z = static_cast<int64_t>(std::floor(p.z / linkReach));
  return (x << 32) ^ (z & 0xffffffff);
}

template <class Visit>
void LaneGraph::forEachNear(Vec3 p, float reach, Visit visit) const {
  const int cells = static_cast<int>(std::ceil(reach / linkReach));
  for (int dx = -cells; dx <= cells; ++dx) {
    for (int dz = -cells; dz <= cells; ++dz) {
      const Vec3 at = p + Vec3(static_cast<float>(dx) * linkReach, 0, static_cast<float>(dz) * linkReach);
      const auto found = cells_.find(cellOf(at));
      if (found == cells_.end()) continue;
      for (int node : found->second) visit(node);
    }
  }
}

}  // namespace vigil::game
