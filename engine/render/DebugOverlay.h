#pragma once

#include <array>
#include <cstddef>

#include "core/Ref.h"
#include "render/DebugDraw.h"
#include "render/RenderStats.h"

namespace vigil {

class Engine;
class GameObject;
class Scene;

// The F1 overlay: a graph of frame times with the renderer's counts, the loaded scenes as a
// tree with an inspector for the chosen object, and switches for the debug drawing layers.
class DebugOverlay {
 public:
  bool visible() const { return visible_; }
  void toggle() { visible_ = !visible_; }
  void recordFrame(float seconds);
  // Inside an ImGui frame.
  void draw(Engine& engine, const RenderStats& stats, DebugDraw& debug);

 private:
  void drawFrameTimes(const RenderStats& stats);
  void drawSceneTree(Engine& engine);
  void drawTree(GameObject& object);
  void drawInspector();

  static constexpr size_t kFrames = 240;
  std::array<float, kFrames> frameMs_{};
  size_t next_ = 0;
  size_t recorded_ = 0;
  bool visible_ = false;
  Ref<GameObject> selected_;
};

}  // namespace vigil
