#pragma once

#include <vector>

#include "math/Types.h"

namespace vigil {

// A centripetal Catmull-Rom curve through control points. It passes through every point, and
// the centripetal spacing keeps it from forming cusps or loops between them. An open curve
// starts at the first point and ends at the last; a closed one runs on from the last point back
// to the first. Positions along it are given by distance, so a steady change of distance moves
// at a steady speed.
class CatmullRomSpline {
 public:
  CatmullRomSpline() = default;
  CatmullRomSpline(std::vector<Vec3> points, bool closed);

  // Fewer than two points make no curve; every query then answers the single point or zero.
  bool empty() const { return points_.size() < 2; }
  bool closed() const { return closed_; }
  float length() const { return table_.empty() ? 0 : table_.back(); }
  // Distances past the ends are clamped (open) or wrapped (closed).
  Vec3 pointAt(float distance) const;
  // The unit tangent in the direction of increasing distance.
  Vec3 directionAt(float distance) const;

 private:
  size_t segmentCount() const;
  // Segment s from control point s to s + 1, at t in [0, 1].
  Vec3 evaluate(size_t segment, float t) const;
  Vec3 control(long index) const;
  // The four controls around a segment and their knots past the first (which is 0): worked out
  // once, since every position along the curve needs them.
  struct Segment {
    Vec3 p0, p1, p2, p3;
    float t1, t2, t3;
  };
  // The segment and its parameter at a distance within [0, length].
  void locate(float distance, size_t& segment, float& t) const;
  float wrapped(float distance) const;

  std::vector<Vec3> points_;
  bool closed_ = false;
  std::vector<Segment> segments_;
  std::vector<float> table_;  // arc length at each sample, SamplesPerSegment per segment
};

}  // namespace vigil
