#pragma once

#include <epoxy/gl.h>

#include "math/Color.h"
#include "math/Types.h"
#include "render/EnvironmentSettings.h"

namespace vigil {

class DirectionalLight;
struct ShadowFit;

// What every lit draw of one camera shares: the view, the sun, the shadow map, sky and fog.
struct LightingSetup {
  Mat4 viewProjection{1.0f};
  Vec3 eye{0.0f};
  EnvironmentSettings environment;
  Vec3 toLight{0.0f, 1.0f, 0.0f};
  Color lightColor = Color::black();
  // A shadow map is used when `shadowTexture` is not 0.
  GLuint shadowTexture = 0;
  Mat4 shadowMatrix{1.0f};
  int shadowMapSize = 1;
  float shadowTexel = 0.0f;  // metres
  float shadowStrength = 0.0f;

  void setLight(const DirectionalLight* light);
  void setShadow(const ShadowFit& fit, GLuint texture, int mapSize, float strength);
};

}  // namespace vigil
