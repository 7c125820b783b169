#pragma once

#include <vector>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Color.h"
#include "math/Types.h"

namespace vigil {

// A polyline drawn as a flat ribbon turned toward the camera, unlit, with its colour blended
// from start to end. Points are in world space or in the object's space.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float width = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;

  static void reflect(ClassBuilder& c);
  void onEnable() override;
  void onDisable() override;

  // The points in world space, the first repeated at the end of a loop.
  std::vector<Vec3> worldPoints() const;
};

}  // namespace vigil
