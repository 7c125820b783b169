/*
 * Copies the sun and the shadow fit into the values that lit draws share.
 */
#include "render/LightingSetup.h"

#include "core/Transform.h"
#include "render/DirectionalLight.h"
#include "render/ShadowFit.h"

namespace vigil {

void LightingSetup::setLight(const DirectionalLight* light) {
  if (!light) {
    // Black switches the sun off; toLight keeps its old direction.
    lightColor = Color::black();
    return;
  }
  // Light travels along the object's forward axis, so the way to the light is its opposite.
  toLight = -light->transform().forward();
  const Color& c = light->color;
  lightColor = {c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, 1.0f};
}

void LightingSetup::setShadow(const ShadowFit& fit, GLuint texture, int mapSize, float strength) {
  shadowTexture = texture;
  shadowMapSize = mapSize;
  shadowMatrix = fit.textureMatrix;
  shadowTexel = fit.texelSize;
  shadowStrength = strength;
}

}  // namespace vigil
