/*
 * Centres the largest allowed picture in the window, treating sizes below 1 as 1.
 */
#include "app/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace vigil {

ViewRect Letterbox::fit(int windowWidth, int windowHeight) {
  const int w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  if (aspect < kNarrowest) {
    // An 800x900 window gets a height of 600 and y = 150.
    const int height =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / kNarrowest)));
    return {0, (h - height) / 2, w, height};
  }
  if (aspect > kWidest) {
    // A 3000x1000 window gets a width of 2400 and x = 300.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * kWidest)));
    return {(w - width) / 2, 0, width, h};
  }
  return {0, 0, w, h};
}

}  // namespace vigil
