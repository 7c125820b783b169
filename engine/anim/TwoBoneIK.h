#pragma once

#include "math/Types.h"

namespace vigil {

class Transform;

// Turns a chain of three bones (shoulder, elbow, hand) so the end moves toward a goal.
struct TwoBoneIK {
  // The end moves to the point `weight` of the way from where it is to `goal`, as near as the
  // chain reaches; the bend stays in the plane the limb is bent in. A straight limb bends
  // toward `bendHint`, a world direction. The end keeps its local rotation.
  static void solve(Transform& upper, Transform& lower, const Transform& end, Vec3 goal,
                    float weight, Vec3 bendHint);
};

}  // namespace vigil
