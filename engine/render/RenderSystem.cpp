/*
 * Runs a frame from scene to finished picture. render() refills the draw list, draws the shadow
 * map, then each camera into the off-screen target, then the UI; present(), pixels() and
 * saveScreenshot() use that result afterwards. The shadow and camera passes share one scratch pass
 * and one instance buffer, so each selects, uploads and draws before the next begins. Lighting
 * starts as a common base, gains the shadow once and is copied for each camera. GL state persists
 * between steps, so they set or restore what later ones rely on.
 */
#include "render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/DirectionalLight.h"
#include "render/Environment.h"
#include "render/LineRenderer.h"
#include "render/LiveList.h"
#include "render/MeshRenderer.h"
#include "render/PngFile.h"
#include "render/RigRenderer.h"
#include "render/ScreenOverlay.h"
#include "render/Shaders.h"
#include "render/ShadowFit.h"
#include "scene_io/ComponentRegistry.h"
#include "ui/UiSystem.h"

namespace vigil {
namespace {

GLuint makeBuffer() {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  return buffer;
}

Mat4 cameraToWorld(const Camera& camera) {
  // Built from position and rotation alone, so any scale on the object is left out.
  const Transform& t = camera.transform();
  return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

}  // namespace

// Members are built in the header's declaration order, not this list's, so instanceBuffer_ and
// library_ must stay declared above the meshes_ and list_ that take them, and imgui_ above
// canvas_.
RenderSystem::RenderSystem(Engine& engine, const RenderOptions& options)
    : engine_(engine),
      imgui_(options.font),
      target_(options.samples),
      shadowMap_(options.shadowMapSize),
      depth_("depth", shaders::depthVertex, shaders::depthFragment),
      instanceBuffer_(makeBuffer()),
      meshes_(library_, instanceBuffer_),
      list_(library_),
      canvas_(imgui_) {
  engine_.addSystem(*this);
}

RenderSystem::~RenderSystem() {
  engine_.removeSystem(*this);
  glDeleteBuffers(1, &instanceBuffer_);
}

void RenderSystem::registerComponents(ComponentRegistry& registry) {
  registry.add<Camera>("Camera");
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<RigRenderer>("RigRenderer");
  registry.add<DirectionalLight>("DirectionalLight");
  registry.add<Environment>("Environment");
  registry.add<LineRenderer>("LineRenderer");
}

void RenderSystem::setViewSize(int width, int height) {
  // At least one pixel each way, so a zero or negative size cannot reach the target.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void RenderSystem::render() {
  stats_ = {};
  overlay_.recordFrame(static_cast<float>(engine_.clock().unscaledDeltaTime));
  list_.clear();
  list_.addMeshRenderers();
  list_.addRigs();

  const std::vector<Camera*> cameras = Camera::drawOrder();
  LightingSetup base;
  base.environment = Environment::current();
  const DirectionalLight* light = DirectionalLight::first();
  base.setLight(light);
  if (light && light->shadows && !cameras.empty()) {
    // One shadow map serves every camera; it is fitted to the main one, or to the first in draw
    // order when there is no main.
    const Camera* main = Camera::main();
    drawShadowMap(main ? *main : *cameras.front(), *light, base);
  }

  target_.begin(width_, height_);
  // glClear obeys the scissor box and the depth mask, so both are reset before the whole target is
  // cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Camera* camera : cameras) {
    // Debug lines go over the last camera to draw, which is on top.
    drawCamera(*camera, base, overlay_.visible() && camera == cameras.back());
  }
  // The last camera may have left a partial viewport and scissor; the UI covers the full picture.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
  drawUi();
  target_.finish();
}

void RenderSystem::drawShadowMap(const Camera& camera, const DirectionalLight& light,
                                 LightingSetup& lighting) {
  // Aspect of the camera's part of the picture: 1280 x 720 with a half-width viewport gives 640 /
  // 720, about 0.89. The floor of 1 avoids dividing by zero.
  const float aspect = static_cast<float>(width_) * camera.viewportSize.x /
                       std::max(static_cast<float>(height_) * camera.viewportSize.y, 1.0f);
  const ShadowFit fit =
      ShadowFit::around(cameraToWorld(camera), camera.fieldOfView, aspect, camera.nearClip,
                        std::min(light.shadowDistance, camera.farClip),
                        light.transform().rotation(), shadowMap_.size());
  // -1 has all mask bits set where drawCamera passes the culling mask, so what the camera hides
  // can still cast.
  list_.select(Frustum(fit.viewProjection), -1, Vec3(0.0f), true, pass_);
  shadowMap_.begin();
  if (!pass_.runs.empty()) {
    uploadInstances(pass_);
    depth_.use();
    depth_.set("u_viewProjection", fit.viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Both faces cast: thin shapes and planes seen edge-on by the sun still shade what is below.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the light, more on steep slopes, so lit surfaces do not
    // shadow themselves.
    glPolygonOffset(1.5f, 3.0f);
    for (const DrawRun& run : pass_.runs) {
      const GpuMesh& mesh = meshes_.get(run.key.mesh);
      mesh.bind(run.firstInstance);
      mesh.draw(run.key.firstIndex, run.key.indexCount, static_cast<int>(run.instanceCount));
      ++stats_.drawCalls;
    }
    // The offset has to be off before the cameras draw; culling, left off here, is turned on again
    // in drawCamera.
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  lighting.setShadow(fit, shadowMap_.texture(), shadowMap_.size(), light.shadowStrength);
}

// Takes the lighting by value, so the view and eye set here do not reach other cameras.
void RenderSystem::drawCamera(const Camera& camera, LightingSetup lighting, bool debugLines) {
  const auto px = [](float fraction, int size) {
    return static_cast<int>(
        std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(size)));
  };
  const int x = px(camera.viewportPosition.x, width_), y = px(camera.viewportPosition.y, height_);
  // Width is the difference of two rounded edges, so neighbouring viewports meet without gap or
  // overlap: at 1281 pixels, two halves meet at 641 and measure 641 and 640.
  const int w = px(camera.viewportPosition.x + camera.viewportSize.x, width_) - x;
  const int h = px(camera.viewportPosition.y + camera.viewportSize.y, height_) - y;
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  const Color& bg = camera.background;
  switch (camera.clear) {
    case CameraClear::Sky:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::SolidColor:
      glClearColor(bg.r, bg.g, bg.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }

  const Mat4 view = camera.viewMatrix();
  const Mat4 projection = camera.projectionMatrix(static_cast<float>(w) / static_cast<float>(h));
  lighting.viewProjection = projection * view;
  lighting.eye = camera.transform().position();
  list_.select(Frustum(lighting.viewProjection), camera.cullingMask, lighting.eye, false, pass_);
  uploadInstances(pass_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Generated meshes wind outward faces one way in the engine's frame; the mirror into
  // OpenGL's eye space turns that into clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  lit_.begin(lighting);
  drawRuns(pass_, false);
  if (camera.clear == CameraClear::Sky) {
    sky_.draw(lighting);
    ++stats_.drawCalls;
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent shapes still test against opaque depth but write none, so one cannot hide another
  // drawn later.
  glDepthMask(GL_FALSE);
  // Begun again because drawRuns starts from the state begin() leaves, and the opaque runs and the
  // sky may have changed it.
  lit_.begin(lighting);
  drawRuns(pass_, true);
  stats_.drawCalls += lines_.drawRibbons(LiveList<LineRenderer>::items(), lighting.viewProjection,
                                         lighting.eye, camera.cullingMask);
  if (debugLines) {
    glDisable(GL_DEPTH_TEST);
    stats_.drawCalls += lines_.drawDebug(DebugDraw::global().collect(), lighting.viewProjection);
  }
  // With depth writes still masked, the next camera's depth clear would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void RenderSystem::drawRuns(const DrawList::Pass& pass, bool transparent) {
  // LitShader::begin left no pattern on and shadows received.
  DrawKey state;
  for (const DrawRun& run : pass.runs) {
    const DrawKey& key = run.key;
    if (key.transparent != transparent) continue;
    // state mirrors what the shader holds, so a run that repeats the previous pattern and scale
    // sets nothing.
    if (key.pattern != state.pattern || key.patternScaleX != state.patternScaleX ||
        key.patternScaleY != state.patternScaleY) {
      state.pattern = key.pattern;
      state.patternScaleX = key.patternScaleX;
      state.patternScaleY = key.patternScaleY;
      lit_.setPattern(key.pattern == TexturePattern::None ? 0 : patterns_.get(key.pattern),
                      Vec2(key.patternScaleX, key.patternScaleY));
    }
    if (key.receiveShadows != state.receiveShadows) {
      state.receiveShadows = key.receiveShadows;
      lit_.setReceiveShadows(key.receiveShadows);
    }
    const GpuMesh& mesh = meshes_.get(run.key.mesh);
    mesh.bind(run.firstInstance);
    mesh.draw(run.key.firstIndex, run.key.indexCount, static_cast<int>(run.instanceCount));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(run.instanceCount);
    // Widened before multiplying: 36 indices are 12 triangles, so 1000 instances add 12000.
    stats_.triangles += static_cast<int64_t>(run.key.indexCount / 3) * run.instanceCount;
  }
}

void RenderSystem::uploadInstances(const DrawList::Pass& pass) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // A fresh store each pass lets the driver keep drawing from the old one meanwhile.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(pass.instances.size() * sizeof(InstanceData)),
               pass.instances.data(), GL_STREAM_DRAW);
}

void RenderSystem::drawUi() {
  imgui_.begin(width_, height_, static_cast<float>(engine_.clock().unscaledDeltaTime));
  if (const UiSystem* ui = UiSystem::currentOrNull()) canvas_.paint(*ui);
  canvas_.paint(ScreenOverlay::global().collect(
      Vec2(static_cast<float>(width_), static_cast<float>(height_))));
  // Reads stats_ before imgui_.end() adds its own draws, so the counts passed here leave those
  // out.
  overlay_.draw(engine_, stats_, DebugDraw::global());
  stats_.drawCalls += imgui_.end();
}

void RenderSystem::present(int windowWidth, int windowHeight, int x, int y) const {
  target_.present(windowWidth, windowHeight, x, y);
}

std::vector<uint8_t> RenderSystem::pixels() const {
  std::vector<uint8_t> rgba = target_.readPixels();
  // The window shows the picture opaque, whatever blending left in its alpha.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return rgba;
}

bool RenderSystem::saveScreenshot(const std::filesystem::path& file, std::string* error) const {
  // Uses the target's own size, since setViewSize may have changed width_ and height_ after the
  // picture was drawn.
  return PngFile::write(file, target_.width(), target_.height(), pixels(), error);
}

}  // namespace vigil
