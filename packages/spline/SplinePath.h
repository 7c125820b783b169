#pragma once

#include <cstdint>
#include <vector>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Types.h"
#include "spline/CatmullRomSpline.h"

namespace vigil {

// A smooth path through control points given in its object's frame; it moves and turns with the
// object. Distances along it are in world units.
class SplinePath : public Component {
 public:
  static void reflect(ClassBuilder& c);

  const std::vector<Vec3>& points() const { return points_; }
  void setPoints(std::vector<Vec3> points);
  bool closed() const { return closed_; }
  void setClosed(bool closed);

  float length() const { return spline().length(); }
  Vec3 pointAt(float distance) const { return spline().pointAt(distance); }
  Vec3 directionAt(float distance) const { return spline().directionAt(distance); }

 private:
  // The curve through the points where the object now puts them.
  const CatmullRomSpline& spline() const;

  std::vector<Vec3> points_;
  bool closed_ = false;
  mutable CatmullRomSpline spline_;
  mutable bool built_ = false;
  mutable uint64_t builtAt_ = 0;  // the transform version the curve was built for
};

}  // namespace vigil
