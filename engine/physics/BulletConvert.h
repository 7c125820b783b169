#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "math/Types.h"
#include "physics/Pose.h"

namespace vigil {

// Bullet and the engine share the frame (y up) and the quaternion convention; only the
// component order of the types differs.
inline btVector3 toBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform toBt(const Pose& p) {
  return btTransform(toBt(p.rotation), toBt(p.position));
}
inline Vec3 toVec3(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat toQuat(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline Pose toPose(const btTransform& t) {
  return {toVec3(t.getOrigin()), toQuat(t.getRotation())};
}

}  // namespace vigil
