#pragma once

#include "math/Types.h"

namespace vigil {

// Where the shadow map looks: an orthographic view along the light that holds a sphere around
// the camera's near field. The sphere's size depends only on the lens and the distance, and
// its centre moves in whole shadow-map texels, so shadow edges do not crawl as the camera moves.
struct ShadowFit {
  Mat4 viewProjection;  // world to the light's clip space
  Mat4 textureMatrix;   // world to shadow-map coordinates, each 0-1
  float texelSize;      // metres per shadow-map texel

  // `lightForward` is the direction the light travels; `reachBehind` how far up the light
  // casters are looked for beyond the sphere.
  static ShadowFit around(const Mat4& cameraToWorld, float fieldOfView, float aspect,
                          float nearClip, float distance, Quat lightRotation, int mapSize,
                          float reachBehind = 200.0f);
};

}  // namespace vigil
