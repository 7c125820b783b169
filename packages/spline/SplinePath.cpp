/*
 * Holds control points in the object's frame and serves queries from a cached world-space curve,
 * which spline() rebuilds on demand.
 */
#include "spline/SplinePath.h"

#include "core/GameObject.h"

namespace vigil {

void SplinePath::reflect(ClassBuilder& c) {
  c.field("points", &SplinePath::points_).field("closed", &SplinePath::closed_);
}

void SplinePath::setPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  built_ = false;
}

void SplinePath::setClosed(bool closed) {
  closed_ = closed;
  built_ = false;
}

const CatmullRomSpline& SplinePath::spline() const {
  const Transform& t = transform();
  // built_ catches edits made through the setters and the version catches movement of the object,
  // so a path at rest reuses its curve.
  if (!built_ || builtAt_ != t.version()) {
    std::vector<Vec3> world;
    world.reserve(points_.size());
    for (const Vec3& p : points_) world.push_back(t.transformPoint(p));
    builtAt_ = t.version();
    spline_ = CatmullRomSpline(std::move(world), closed_);
    built_ = true;
  }
  return spline_;
}

}  // namespace vigil
