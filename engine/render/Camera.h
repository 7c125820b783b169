#pragma once

#include <vector>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Color.h"
#include "math/Types.h"
#include "render/Ray.h"

namespace vigil {

// What a camera's area shows before anything is drawn on it.
enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

// A perspective view from its object along +z. Every enabled camera draws, lowest depth first,
// into its part of the view (viewport position and size in fractions of the view).
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float depth = 0.0f;
  CameraClear clear = CameraClear::Sky;
  Color background = {0.2f, 0.25f, 0.3f, 1.0f};
  Vec2 viewportPosition = {0.0f, 0.0f};  // of the lower left corner
  Vec2 viewportSize = {1.0f, 1.0f};
  int cullingMask = -1;  // a bit per layer

  static void reflect(ClassBuilder& c);
  void onEnable() override;
  void onDisable() override;

  // The enabled camera on an object tagged "MainCamera" that became live first, or null.
  static Camera* main();
  // Enabled cameras, in the order they draw.
  static std::vector<Camera*> drawOrder();

  // World to OpenGL eye space (looking down -z), and eye space to clip space.
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
  bool seesLayer(int layer) const { return (cullingMask >> layer) & 1; }

  // Screen pixels are the UI's and the pointer's: from the top-left corner of the screen
  // (Input::screenSize), y down. worldToScreenPoint's z is the distance in front of the camera
  // (negative behind it); screenPointToRay starts on the near plane.
  Vec3 worldToScreenPoint(Vec3 world) const;
  Ray screenPointToRay(Vec2 screen) const;
};

}  // namespace vigil
