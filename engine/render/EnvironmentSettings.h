#pragma once

#include "math/Color.h"

namespace vigil {

// Sky, ambient light and fog, as an Environment component sets them or by default.
struct EnvironmentSettings {
  Color skyZenith = {0.30f, 0.52f, 0.86f, 1.0f};
  Color skyHorizon = {0.78f, 0.86f, 0.94f, 1.0f};
  Color skyGround = {0.36f, 0.38f, 0.40f, 1.0f};  // below the horizon
  // Light from every direction: sky colour on surfaces facing up, ground colour facing down.
  Color ambientSky = {0.42f, 0.47f, 0.56f, 1.0f};
  Color ambientGround = {0.25f, 0.23f, 0.21f, 1.0f};
  bool fog = true;
  Color fogColor = {0.78f, 0.86f, 0.94f, 1.0f};
  float fogStart = 60.0f;  // metres from the camera
  float fogEnd = 400.0f;
};

}  // namespace vigil
