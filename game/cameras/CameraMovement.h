#pragma once

#include "core/Component.h"
#include "core/Ref.h"
#include "math/Types.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// The fighting camera: keeps a fixed distance behind its target and turns with the look axes,
// eased by a critically damped spring. It places itself in the world every frame, so it leaves
// whatever object the scene put it under when it starts: under the hero it would turn with him
// and so feed back into his camera-relative walking. Its angles stay counted from the heading
// that object had then, as if it still hung from a frame turned that way, so a hero who starts
// or arrives facing a crime scene is seen from behind, looking at it.
class CameraMovement : public Component {
 public:
  float _mouseSensitivity = 3;  // degrees per unit of look axis per frame
  Ref<GameObject> _target;
  float _distanceFromTarget = 3;
  float _smoothTime = 0.2f;
  Vec2 _rotationXMinMax{-40, 40};

  // Run-time state.
  float _rotationY = 0;
  float _rotationX = 0;
  Vec3 _currentRotation{0, 0, 0};
  Vec3 _smoothVelocity{0, 0, 0};
  float _frameYaw = 0;  // the heading of the object it left

  static void reflect(ClassBuilder& c);
  void start() override;
  void update() override;
};

}  // namespace vigil::game
