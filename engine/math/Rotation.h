#pragma once

#include "math/Types.h"

namespace vigil {

// Rotations in the engine's frame: x right, y up, z forward, a left-handed frame. A positive
// angle about an axis turns clockwise when looking along that axis: +y turns +z toward +x, +x
// turns +z toward -y (nose down), +z turns +x toward +y. Angles are in degrees. Every function
// treats a quaternion of all zeros (or of no usable length) as the identity and returns unit
// quaternions.
struct Rotation {
  static Quat identity() { return {1.0f, 0.0f, 0.0f, 0.0f}; }

  // Euler angles (x, y, z) rotate z about forward first, then x about right, then y about up:
  // fromEuler(e) == angleAxis(e.y, up) * angleAxis(e.x, right) * angleAxis(e.z, forward).
  static Quat fromEuler(Vec3 degrees);
  // The inverse of fromEuler, each angle in [0, 360). At x = 90 or 270 only y and z together
  // are determined; z is then reported as 0.
  static Vec3 toEuler(Quat q);

  // q scaled to unit length; all zeros, near-zero or non-finite lengths give the identity.
  static Quat normalized(Quat q);

  // Shorter arc, t clamped to [0, 1]; lerp blends components, slerp keeps the angular speed.
  static Quat lerp(Quat a, Quat b, float t);
  static Quat slerp(Quat a, Quat b, float t);
  // The angle in [0, 180] of the turn from a to b.
  static float angle(Quat a, Quat b);
  // Turns from toward to by at most maxDegrees, landing exactly on to.
  static Quat rotateTowards(Quat from, Quat to, float maxDegrees);

  // A zero axis gives the identity.
  static Quat angleAxis(float degrees, Vec3 axis);
  // The rotation taking +z to forward with +y as close to up as possible. A zero forward gives
  // the identity; a forward parallel to up turns +z straight onto it.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0.0f, 1.0f, 0.0f));
  // The smallest rotation taking direction from onto direction to.
  static Quat fromToRotation(Vec3 from, Vec3 to);
  static Quat inverse(Quat q);
};

}  // namespace vigil
