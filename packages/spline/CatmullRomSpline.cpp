/*
 * Turns a list of points into a smooth curve that can be asked for a position or direction by
 * distance. The constructor first fills segments_ with control points and knots, then walks the
 * curve with evaluate() to record running arc length in table_; that order matters because
 * evaluate() reads segments_. A position query passes through wrapped(), which brings the distance
 * into range, locate(), which finds the segment and parameter in the table, and evaluate(), which
 * computes the point. With fewer than two points both tables stay empty and the queries return
 * early.
 */
#include "spline/CatmullRomSpline.h"

#include <algorithm>
#include <cmath>

#include "math/Mathf.h"

namespace vigil {
namespace {

constexpr int SamplesPerSegment = 32;
constexpr float MinKnotGap = 1e-4f;  // coincident points would divide by zero

// The knot gap of the centripetal parametrisation: the square root of the chord length.
float knotGap(Vec3 a, Vec3 b) {
  return std::max(std::sqrt(glm::length(b - a)), MinKnotGap);
}

// Linear interpolation in knot units: a at ta, b at tb. Outside that range it extrapolates, which
// evaluate() relies on for a1 and a3. ta and tb must differ, hence the floor in knotGap().
Vec3 mix(Vec3 a, Vec3 b, float ta, float tb, float t) {
  return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

}  // namespace

CatmullRomSpline::CatmullRomSpline(std::vector<Vec3> points, bool closed)
    : points_(std::move(points)), closed_(closed) {
  if (empty()) return;
  const size_t segments = segmentCount();
  segments_.reserve(segments);
  for (size_t i = 0; i < segments; ++i) {
    // Signed, because the first segment asks for control -1.
    const auto at = static_cast<long>(i);
    Segment& s = segments_.emplace_back(
        Segment{control(at - 1), control(at), control(at + 1), control(at + 2), 0, 0, 0});
    s.t1 = knotGap(s.p0, s.p1);
    s.t2 = s.t1 + knotGap(s.p1, s.p2);
    s.t3 = s.t2 + knotGap(s.p2, s.p3);
  }
  table_.reserve(segments * SamplesPerSegment + 1);
  // Entry k is the length up to sample k. Neighbouring segments share their boundary sample, so 2
  // segments give 65 entries, not 66.
  table_.push_back(0);
  Vec3 last = evaluate(0, 0);
  for (size_t s = 0; s < segments; ++s) {
    for (int i = 1; i <= SamplesPerSegment; ++i) {
      const Vec3 p = evaluate(s, static_cast<float>(i) / SamplesPerSegment);
      table_.push_back(table_.back() + glm::length(p - last));
      last = p;
    }
  }
}

size_t CatmullRomSpline::segmentCount() const {
  return closed_ ? points_.size() : points_.size() - 1;
}

Vec3 CatmullRomSpline::control(long index) const {
  const auto n = static_cast<long>(points_.size());
  // % keeps the sign in C++, so n is added before the second one: with 4 points, -1 becomes 3 and
  // 4 becomes 0.
  if (closed_) return points_[static_cast<size_t>(((index % n) + n) % n)];
  // Past the ends, mirror the neighbour so the curve leaves the end point straight.
  if (index < 0) return points_[0] * 2.0f - points_[1];
  if (index >= n) {
    return points_[static_cast<size_t>(n - 1)] * 2.0f - points_[static_cast<size_t>(n - 2)];
  }
  return points_[static_cast<size_t>(index)];
}

Vec3 CatmullRomSpline::evaluate(size_t segment, float t) const {
  // Barry and Goldman's pyramid over the four controls around the segment.
  const Segment& s = segments_[segment];
  const float t0 = 0;
  // The curve proper lies between p1 and p2, so t in [0, 1] maps onto the knots t1 to t2. At t =
  // 0, a1, a2 and b1 all come out as p1, which is why the curve meets its points.
  const float u = s.t1 + (s.t2 - s.t1) * t;
  const Vec3 a1 = mix(s.p0, s.p1, t0, s.t1, u);
  const Vec3 a2 = mix(s.p1, s.p2, s.t1, s.t2, u);
  const Vec3 a3 = mix(s.p2, s.p3, s.t2, s.t3, u);
  const Vec3 b1 = mix(a1, a2, t0, s.t2, u);
  const Vec3 b2 = mix(a2, a3, s.t1, s.t3, u);
  return mix(b1, b2, s.t1, s.t2, u);
}

float CatmullRomSpline::wrapped(float distance) const {
  const float total = length();
  if (closed_ && total > 0) return Mathf::repeat(distance, total);
  return Mathf::clamp(distance, 0.0f, total);
}

void CatmullRomSpline::locate(float distance, size_t& segment, float& t) const {
  // The entry before the first greater one is the sample at or below the distance. At full length
  // nothing is greater, so the index is held one short of the end to keep i + 1 valid: with 65
  // entries i is 63, within is 1, and the result is segment 1 at t = 1.
  const auto above = std::upper_bound(table_.begin(), table_.end(), distance);
  const auto last = static_cast<long>(table_.size()) - 1;
  const long i = std::clamp(static_cast<long>(above - table_.begin()) - 1, 0L, last - 1);
  const float from = table_[static_cast<size_t>(i)];
  const float to = table_[static_cast<size_t>(i + 1)];
  // Coincident samples span no length and would divide by zero.
  const float within = to > from ? Mathf::clamp01((distance - from) / (to - from)) : 0;
  segment = static_cast<size_t>(i / SamplesPerSegment);
  t = (static_cast<float>(i % SamplesPerSegment) + within) / SamplesPerSegment;
}

Vec3 CatmullRomSpline::pointAt(float distance) const {
  if (empty()) return points_.empty() ? Vec3(0, 0, 0) : points_.front();
  size_t segment = 0;
  float t = 0;
  locate(wrapped(distance), segment, t);
  return evaluate(segment, t);
}

Vec3 CatmullRomSpline::directionAt(float distance) const {
  if (empty() || length() <= 0) return {0, 0, 0};
  const float step = std::min(0.01f, length() / 1000);
  float behind = distance - step;
  float ahead = distance + step;
  if (!closed_) {
    // At an open end, look only inward.
    behind = Mathf::clamp(behind, 0.0f, length() - 2 * step);
    // Both ends shift together to stay 2 * step apart: at distance 0 with a step of 0.01, the
    // samples are 0 and 0.02.
    ahead = Mathf::clamp(ahead, 2 * step, length());
  }
  const Vec3 d = pointAt(ahead) - pointAt(behind);
  const float len = glm::length(d);
  return len > 0 ? d / len : Vec3(0, 0, 0);
}

}  // namespace vigil
