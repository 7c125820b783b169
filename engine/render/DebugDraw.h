#pragma once

#include <functional>
#include <string>
#include <vector>

#include "math/Color.h"
#include "math/Types.h"

namespace vigil {

// Lines other modules draw for the debug overlay. A module registers a named layer ("Physics
// colliders", "Navigation mesh") with a painter; while the overlay has the layer switched on,
// the renderer calls the painter once a frame and draws what it added, on top of the scene.
class DebugDraw {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
  };
  using Painter = std::function<void(DebugDraw&)>;
  struct Layer {
    std::string name;
    Painter painter;
    bool on = false;
  };

  // The process's one set of layers; painters outlive no module that registered them.
  static DebugDraw& global();

  void addLayer(std::string name, Painter painter);
  void removeLayer(const std::string& name);
  std::vector<Layer>& layers() { return layers_; }

  void line(Vec3 from, Vec3 to, Color color);
  // A box with the given centre, half extents and rotation, as its twelve edges.
  void box(Vec3 center, Vec3 halfExtents, Quat rotation, Color color);
  // Three circles around the axes.
  void sphere(Vec3 center, float radius, Color color);

  // Runs the painters of the layers that are on and returns their lines.
  const std::vector<Line>& collect();

 private:
  std::vector<Layer> layers_;
  std::vector<Line> lines_;
};

}  // namespace vigil
