/*
 * Paints one square tile of a pattern on the CPU. generate() walks the pixels, asks shade() for a
 * colour at each pixel's centre and packs it into bytes. shade() picks the pattern and roughens
 * several of them with grain(), which sums two layers of wrapping value noise built on a lattice
 * hash. No random state is involved, so the same pattern and size give the same pixels.
 */
#include "render/PatternImage.h"

#include <algorithm>
#include <cmath>

#include "math/Types.h"

namespace vigil {
namespace {

// A repeatable hash of a lattice point, 0-1.
float hash(int x, int y) {
  // Unsigned products wrap on overflow by definition; signed ones would be undefined here.
  auto h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Value noise that wraps every `period` cells, so the tile repeats without a seam.
float noise(float x, float y, int period) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const auto at = [period](int i, int j) {
    // The second modulo lifts negative remainders: with period 16, -1 stays -1, then becomes 15,
    // while 16 becomes 0.
    return hash(((i % period) + period) % period, ((j % period) + period) % period);
  };
  // Smoothstep has zero slope at 0 and 1, so no creases show along cell borders.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

float grain(float u, float v) {
  // Frequency equals period in both layers, which is what makes the noise meet itself at u = 1.
  // The weights sum to 1, so the result stays in 0-1.
  return 0.6f * noise(u * 16, v * 16, 16) + 0.4f * noise(u * 64, v * 64, 64);
}

// u, v in [0, 1) across the tile; returns the colour that multiplies the material's.
Vec3 shade(TexturePattern pattern, float u, float v) {
  switch (pattern) {
    case TexturePattern::None:
      return Vec3(1);
    case TexturePattern::Checker:
      return Vec3(((u < 0.5f) != (v < 0.5f)) ? 1.0f : 0.72f);
    case TexturePattern::Stripes:
      return Vec3(v < 0.5f ? 1.0f : 0.78f);
    case TexturePattern::Bricks: {
      const float rows = 4, columns = 2;
      const float row = std::floor(v * rows);
      // Odd rows move by half a brick. At u = 0.9 in row 1, bu is 2.3, and the modulo below takes
      // brick 2 back to 0, so the brick cut by the tile's edge keeps one tone.
      const float shift = std::fmod(row, 2.0f) * 0.5f;
      const float bu = u * columns + shift, bv = v * rows;
      const float fu = bu - std::floor(bu), fv = bv - std::floor(bv);
      const bool mortar = fu < 0.04f || fv < 0.08f;
      const float tone =
          0.86f + 0.14f * hash(static_cast<int>(std::floor(bu)) % 2, static_cast<int>(row));
      return mortar ? Vec3(0.62f) : Vec3(tone * (0.94f + 0.06f * grain(u, v)));
    }
    case TexturePattern::Windows: {
      // One storey and one bay: wall around a framed pane with a sill below it.
      const bool pane = u > 0.22f && u < 0.78f && v > 0.28f && v < 0.84f;
      const bool frame = u > 0.18f && u < 0.82f && v > 0.24f && v < 0.88f;
      const bool sill = u > 0.15f && u < 0.85f && v > 0.2f && v <= 0.24f;
      // The pane lies inside the frame's rectangle, so it has to be tested first.
      if (pane) {
        const float sheen = 0.12f * std::clamp(1.6f * (v - 0.28f) - 0.4f * (u - 0.22f), 0.0f, 1.0f);
        return Vec3(0.30f + sheen, 0.38f + sheen, 0.50f + sheen);
      }
      if (frame) return Vec3(0.55f);
      if (sill) return Vec3(0.8f);
      return Vec3(0.95f + 0.05f * grain(u, v));
    }
    case TexturePattern::Noise:
      return Vec3(0.8f + 0.2f * grain(u, v));
    case TexturePattern::Grid: {
      const bool line = u < 0.03f || u > 0.97f || v < 0.03f || v > 0.97f;
      return Vec3(line ? 0.7f : 0.94f + 0.06f * grain(u, v));
    }
  }
  return Vec3(1);
}

}  // namespace

std::vector<uint8_t> PatternImage::generate(TexturePattern pattern, int size) {
  std::vector<uint8_t> pixels(static_cast<size_t>(size * size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
      const Vec3 c = glm::clamp(shade(pattern, u, v), Vec3(0), Vec3(1));
      uint8_t* p = &pixels[static_cast<size_t>(y * size + x) * 4];
      for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(std::lround(c[i] * 255.0f));
      p[3] = 255;
    }
  }
  return pixels;
}

}  // namespace vigil
