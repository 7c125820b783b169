/*
 * Collects debug line segments in one shared list that the registered painters fill. collect()
 * empties that list, runs the painters whose layers are switched on, and hands the result to the
 * caller. Boxes and spheres are broken down into line() calls, so segments are the only thing
 * stored.
 */
#include "render/DebugDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vigil {

DebugDraw& DebugDraw::global() {
  static DebugDraw draw;
  return draw;
}

void DebugDraw::addLayer(std::string name, Painter painter) {
  // Registering a name again replaces the old layer, which puts it at the end and switched off.
  removeLayer(name);
  layers_.push_back({std::move(name), std::move(painter), false});
}

void DebugDraw::removeLayer(const std::string& name) {
  std::erase_if(layers_, [&name](const Layer& l) { return l.name == name; });
}

void DebugDraw::line(Vec3 from, Vec3 to, Color color) {
  lines_.push_back({from, to, color});
}

void DebugDraw::box(Vec3 center, Vec3 halfExtents, Quat rotation, Color color) {
  const auto corner = [&](int i) {
    const Vec3 s((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    return center + rotation * (s * halfExtents);
  };
  for (int i = 0; i < 8; ++i) {
    // Bit set in i means the positive side of that axis. Linking only from a clear bit to a set
    // one gives each edge once: corner 0 links to 1, 2 and 4, corner 7 to none.
    for (int bit = 1; bit < 8; bit <<= 1) {
      if (!(i & bit)) line(corner(i), corner(i | bit), color);
    }
  }
}

void DebugDraw::sphere(Vec3 center, float radius, Color color) {
  constexpr int kSteps = 24;
  const auto at = [&](int axis, int step) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(step) / kSteps;
    const float s = radius * std::sin(a), c = radius * std::cos(a);
    if (axis == 0) return center + Vec3(0, s, c);
    if (axis == 1) return center + Vec3(s, 0, c);
    return center + Vec3(s, c, 0);
  };
  for (int axis = 0; axis < 3; ++axis) {
    for (int step = 0; step < kSteps; ++step) line(at(axis, step), at(axis, step + 1), color);
  }
}

const std::vector<DebugDraw::Line>& DebugDraw::collect() {
  // Lines added outside a painter before this call are dropped here.
  lines_.clear();
  for (Layer& layer : layers_) {
    if (layer.on && layer.painter) layer.painter(*this);
  }
  return lines_;
}

}  // namespace vigil
