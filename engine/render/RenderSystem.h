#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/EngineSystem.h"
#include "render/CanvasPainter.h"
#include "render/DebugOverlay.h"
#include "render/DrawList.h"
#include "render/FrameTarget.h"
#include "render/ImGuiLayer.h"
#include "render/LightingSetup.h"
#include "render/LinePass.h"
#include "render/LitShader.h"
#include "render/MeshCache.h"
#include "render/PatternTextures.h"
#include "render/RenderStats.h"
#include "render/ShadowMap.h"
#include "render/SkyPass.h"

namespace vigil {

class Camera;
class ComponentRegistry;
class DirectionalLight;
class Engine;

struct RenderOptions {
  int samples = 4;  // multisampling of the frame; 1 for none
  int shadowMapSize = 2048;
  std::filesystem::path font;  // of the UI and the overlay
};

// Draws each frame's scene into an off-screen picture: a shadow map for the sun, then every
// enabled camera in depth order (opaque shapes by instanced batches, the sky, transparent
// shapes back to front, line renderers), then the UI, the screen overlay's shapes and the F1
// overlay through ImGui. Only windowed runs have one; it needs a current OpenGL 3.3 context for
// its whole life.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem(Engine& engine, const RenderOptions& options);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Lets scene files name the renderer's components; headless runs load them too.
  static void registerComponents(ComponentRegistry& registry);

  // The size of the picture in pixels; the platform keeps it at the letterboxed window area.
  void setViewSize(int width, int height);
  int viewWidth() const { return width_; }
  int viewHeight() const { return height_; }

  void render() override;
  // Shows the last picture in the window's default framebuffer with its lower left corner at
  // (x, y); the rest of the window is black.
  void present(int windowWidth, int windowHeight, int x, int y) const;
  // The last picture, RGBA rows from the top, opaque.
  std::vector<uint8_t> pixels() const;
  // Writes the last picture as a PNG; false with *error naming the file when that fails.
  bool saveScreenshot(const std::filesystem::path& file, std::string* error) const;

  DebugOverlay& overlay() { return overlay_; }
  ImGuiLayer& imgui() { return imgui_; }
  const RenderStats& stats() const { return stats_; }

 private:
  // Draws the sun's shadow map for the camera and adds it to the lighting.
  void drawShadowMap(const Camera& camera, const DirectionalLight& light, LightingSetup& lighting);
  void drawCamera(const Camera& camera, LightingSetup lighting, bool debugLines);
  void drawRuns(const DrawList::Pass& pass, bool transparent);
  void uploadInstances(const DrawList::Pass& pass);
  void drawUi();

  Engine& engine_;
  int width_ = 1280;
  int height_ = 720;
  ImGuiLayer imgui_;
  FrameTarget target_;
  ShadowMap shadowMap_;
  LitShader lit_;
  GlProgram depth_;
  SkyPass sky_;
  LinePass lines_;
  PatternTextures patterns_;
  GLuint instanceBuffer_ = 0;
  MeshLibrary library_;
  MeshCache meshes_;
  DrawList list_;
  DrawList::Pass pass_;
  CanvasPainter canvas_;
  DebugOverlay overlay_;
  RenderStats stats_;
};

}  // namespace vigil
