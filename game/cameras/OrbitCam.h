#pragma once

#include "cameras/OrbitMotion.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Circles a target at a fixed distance; a drag with the pointer spins it and the spin coasts to
// a stop after the release.
class OrbitCam : public Component {
 public:
  Ref<GameObject> target;
  float distance = 5;
  float xSpeed = 120;
  float ySpeed = 120;
  float yMinLimit = -20;
  float yMaxLimit = 80;
  // Declared bounds of the radius; the radius itself never changes at run time.
  float distanceMin = 0.5f;
  float distanceMax = 15;
  float smoothTime = 2;

  OrbitMotion orbit;  // run-time state, starting from the scene pose

  static void reflect(ClassBuilder& c);
  void start() override;
  void lateUpdate() override;

  static float ClampAngle(float angle, float min, float max) {
    return OrbitMotion::clampAngle(angle, min, max);
  }
};

}  // namespace vigil::game
