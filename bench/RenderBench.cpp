// The renderer drawing a city against the plainest drawing of the same triangles: every shape
// the frame draws, baked into one vertex buffer per pass and drawn with the same shaders, the
// same shadow map and sky, at the same resolution. What is left is the renderer's own cost:
// gathering, culling, batching and uploading instances, and its extra draw calls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "Ratios.h"
#include "TestApp.h"
#include "XvfbDisplay.h"
#include "anim/AnimationContent.h"
#include "anim/RigBody.h"
#include "app/Window.h"
#include "math/Random.h"
#include "math/Rotation.h"
#include "render/Camera.h"
#include "render/DirectionalLight.h"
#include "render/DrawList.h"
#include "render/Environment.h"
#include "render/FontLocator.h"
#include "render/MaterialFile.h"
#include "render/MaterialNames.h"
#include "render/MeshRenderer.h"
#include "render/RenderSystem.h"
#include "render/RigRenderer.h"
#include "render/Shaders.h"
#include "render/ShadowFit.h"
#include "scene_io/ContentFolder.h"

namespace vigil::bench {
namespace {

// Five thousand boxes fill the grid in buildCity exactly: 50 columns by 100 rows, since the row is
// i / 50.
constexpr int kBoxes = 5000;
constexpr int kRigs = 100;
// Size, shadow map resolution and sample count go both to the engine's options and to the
// hand-written passes. Changing a value for one side alone would make the ratio compare different
// work.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kShadowMap = 2048;
constexpr int kSamples = 4;
// Frames per iteration: a software-rendered frame takes a good part of a second, and several
// frames a sample keep the ratio steady.
constexpr int kFrames = 5;

std::shared_ptr<Material> paint(float r, float g, float b) {
  auto m = std::make_shared<Material>();
  m->color = {r, g, b, 1};
  return m;
}

// The generator starts from a constant, so heights, footprints, colours and headings repeat from
// run to run. An added or reordered draw changes every value after it, and with them the measured
// scene.
void buildCity(Scene& s) {
  // The boxes share these six material objects by pointer instead of owning 5000, so many boxes
  // have the same material.
  const std::shared_ptr<Material> walls[6] = {
      paint(0.76f, 0.72f, 0.66f), paint(0.55f, 0.58f, 0.63f), paint(0.66f, 0.44f, 0.36f),
      paint(0.82f, 0.8f, 0.74f),  paint(0.45f, 0.48f, 0.5f),  paint(0.7f, 0.62f, 0.5f)};
  Random random(7);
  auto& ground = s.createObject("Ground").addComponent<MeshRenderer>();
  ground.mesh = MeshShape::Plane;
  ground.size = Vec3(2000, 0, 2000);
  ground.setMaterial(0, paint(0.36f, 0.37f, 0.38f));
  // Blocks of 14 m on a grid, 50 across and 100 deep, with streets between them; the camera
  // and the people are in the street at x = 7.
  for (int i = 0; i < kBoxes; ++i) {
    auto& b = s.createObject("Building").addComponent<MeshRenderer>();
    const float height = random.range(6.0f, 40.0f);
    b.size = Vec3(random.range(8.0f, 11.0f), height, random.range(8.0f, 11.0f));
    // Box 0 stands at x = -350, z = 10 and box 4999 at x = 336, z = 1396. Half the height as y
    // puts the base on the ground, and footprints of at most 11 m on a 14 m grid leave gaps of 3 m
    // or more.
    b.transform().setPosition(Vec3(static_cast<float>(i % 50 - 25) * 14.0f, 0.5f * height,
                                   static_cast<float>(i / 50) * 14.0f + 10.0f));
    b.setMaterial(0, walls[random.range(0, 6)]);
  }
  std::string error;
  AnimationContent anim(ContentFolder::locate() / "anim");
  const auto rig = anim.rig("humanoid", error);
  const char* looks[] = {"hero", "brawler", "gunman", "civilian_a", "civilian_b", "passenger"};
  for (int i = 0; i < kRigs; ++i) {
    GameObject& figure = s.createObject("Figure");
    // Figures stand five abreast in 20 rows: the first at x = 4.5, z = 2 and the last at x = 9.3,
    // z = 40.
    figure.transform().setPosition(
        Vec3(4.5f + static_cast<float>(i % 5) * 1.2f, 0, static_cast<float>(i / 5) * 2.0f + 2.0f));
    figure.transform().setEulerAngles(Vec3(0, random.range(0.0f, 360.0f), 0));
    auto& body = figure.addComponent<RigBody>();
    body.setRig(AssetRef<Rig>(rig));
    body.setLook(looks[i % 6]);
    figure.addComponent<RigRenderer>();
  }
  // The one-buffer benchmark fetches the sun with DirectionalLight::first() and the camera with
  // Camera::main() and dereferences both, so the scene must hold one of each.
  s.createObject("Sun").addComponent<DirectionalLight>().transform().setEulerAngles(
      Vec3(50, -30, 0));
  GameObject& eye = s.createObject("Main Camera");
  eye.setTag("MainCamera");
  eye.addComponent<Camera>();
  eye.transform().setPosition(Vec3(7, 9, -8));
  eye.transform().lookAt(Vec3(7, 0, 30));
}

// The shapes of one pass as world-space triangles in one indexed buffer, read by the same
// attribute locations as instanced meshes: the model matrix is a constant identity, colour and
// emission come per vertex.
class OneBuffer {
 public:
  // Bakes a pass by walking its runs, then the instances of each run, and appending a transformed
  // copy of the mesh for each instance. All vertices of the mesh are copied, but only the index
  // range named by the run, so other parts of the mesh are not drawn. Needs a current GL context.
  OneBuffer(const DrawList::Pass& pass, MeshLibrary& meshes) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const DrawRun& run : pass.runs) {
      const MeshData& mesh = meshes.get(run.key.mesh).data;
      for (uint32_t n = 0; n < run.instanceCount; ++n) {
        const InstanceData& in = pass.instances[run.firstInstance + n];
        const glm::mat3 m(in.model);
        // The inverse transpose keeps normals perpendicular to their faces when the model matrix
        // scales unevenly. It can change their length, hence the normalize below.
        const glm::mat3 normals = glm::transpose(glm::inverse(m));
        // Must be read before this copy's vertices are appended. With a mesh of 24 vertices the
        // second copy has base 24, so its index 3 becomes 27.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const MeshVertex& v : mesh.vertices) {
          vertices.push_back({Vec3(in.model * Vec4(v.position, 1)),
                              glm::normalize(normals * v.normal), in.color, in.emission});
        }
        for (uint32_t i = 0; i < run.key.indexCount; ++i) {
          indices.push_back(base + mesh.indices[run.key.firstIndex + i]);
        }
      }
    }
    count_ = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // Each attribute call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the
    // vertex buffer must be bound first.
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(6, 4, offsetof(Vertex, color));
    attribute(7, 4, offsetof(Vertex, emission));
    // The index buffer binding is part of the vertex array's state, so it has to be made while
    // vao_ is still bound; draw() then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
  }
  ~OneBuffer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(2, buffers_);
  }
  // A copy would hold the same GL names and delete them a second time.
  OneBuffer(const OneBuffer&) = delete;
  OneBuffer& operator=(const OneBuffer&) = delete;

  void draw() const {
    glBindVertexArray(vao_);
    // Locations 2 to 5 have no array enabled, so the shader reads these constants, one matrix
    // column each: column 1 puts (0, 1, 0, 0) in location 3. Constant values belong to the context
    // and not to the vertex array, so they are set on every draw.
    for (GLuint column = 0; column < 4; ++column) {
      glVertexAttrib4f(2 + column, column == 0, column == 1, column == 2, column == 3);
    }
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
  }

 private:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    Vec4 emission;
  };
  static void attribute(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  }

  GLuint vao_ = 0;
  GLuint buffers_[2] = {0, 0};
  GLsizei count_ = 0;
};

// The X server, the window, the city and the renderer, made once for both benchmarks.
struct City {
  // Members are destroyed in reverse order: the renderer goes before the window and the engine it
  // was built on, and the display goes last. Keep this order when adding members.
  test::XvfbDisplay display{kWidth, kHeight};
  std::string problem;
  std::unique_ptr<test::TestApp> app;
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderSystem> render;

  // Every early return leaves `render` null with the reason in `problem`; both benchmarks test
  // `render` and skip with that text.
  City() {
    if (!display.running()) {
      problem = "render benchmarks skipped: " + display.problem();
      return;
    }
    auto font = FontLocator::find("DejaVuSans.ttf", &problem);
    window = Window::open({"bench", kWidth, kHeight}, &problem);
    if (!font || !window) return;
    app = std::make_unique<test::TestApp>();
    auto library = std::make_shared<AssetLibrary>();
    MaterialFile::install(*library, ContentFolder::locate() / "materials");
    // The lambda holds the library by shared pointer, which keeps it alive after this constructor
    // returns. The source is set before the scene is loaded.
    MaterialNames::setSource([library](const std::string& name, std::string& error) {
      return library->find<Material>(name, error);
    });
    RenderOptions options;
    options.samples = kSamples;
    options.shadowMapSize = kShadowMap;
    options.font = *font;
    render = std::make_unique<RenderSystem>(app->engine(), options);
    render->setViewSize(kWidth, kHeight);
    app->loadScene("City", buildCity);
    problem.clear();
  }
};

// Built on the first call and not at program start, so a run that selects neither render benchmark
// opens no display or window.
City& city() {
  static City c;
  return c;
}

void BM_RenderCity_Engine(benchmark::State& state) {
  City& c = city();
  if (!c.render) {
    state.SkipWithError(c.problem.c_str());
    return;
  }
  for (auto _ : state) {
    for (int frame = 0; frame < kFrames; ++frame) {
      c.render->render();
      // Waits until GL has finished the frame; otherwise the timer could stop with work still
      // queued. One iteration is kFrames frames, so the reported time is for five frames in both
      // benchmarks.
      glFinish();
    }
  }
  state.counters["draw_calls"] = c.render->stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(c.render->stats().triangles);
  // The library may call this function several times while it settles on an iteration count; the
  // static flag keeps the line to one print.
  static bool told = false;
  if (!told) {
    std::printf("render: %d draw calls a frame for %d boxes and %d rigs (at most 300)\n",
                c.render->stats().drawCalls, kBoxes, kRigs);
    told = true;
  }
}
BENCHMARK(BM_RenderCity_Engine)->Unit(benchmark::kMillisecond);

void BM_RenderCity_OneBuffer(benchmark::State& state) {
  City& c = city();
  if (!c.render) {
    state.SkipWithError(c.problem.c_str());
    return;
  }
  // The passes exactly as the renderer chooses them for this camera and sun.
  const Camera& camera = *Camera::main();
  const DirectionalLight& sun = *DirectionalLight::first();
  // The cast matters: 1280 / 720 in integers is 1, while the aspect wanted is about 1.78.
  const float aspect = static_cast<float>(kWidth) / kHeight;
  const Transform& t = camera.transform();
  const Mat4 cameraToWorld = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  const ShadowFit fit =
      ShadowFit::around(cameraToWorld, camera.fieldOfView, aspect, camera.nearClip,
                        sun.shadowDistance, sun.transform().rotation(), kShadowMap);
  LightingSetup lighting;
  lighting.environment = Environment::current();
  lighting.setLight(&sun);
  lighting.viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
  lighting.eye = t.position();

  MeshLibrary meshes;
  DrawList list(meshes);
  list.addMeshRenderers();
  list.addRigs();
  DrawList::Pass pass;
  // A mask of -1 has every bit set, so the camera's culling mask does not limit what casts
  // shadows. `casters` must be baked before the second select writes to the same `pass`.
  list.select(Frustum(fit.viewProjection), -1, Vec3(0), true, pass);
  const OneBuffer casters(pass, meshes);
  list.select(Frustum(lighting.viewProjection), camera.cullingMask, lighting.eye, false, pass);
  const OneBuffer seen(pass, meshes);

  FrameTarget target(kSamples);
  ShadowMap shadowMap(kShadowMap);
  GlProgram depth("depth", shaders::depthVertex, shaders::depthFragment);
  LitShader lit;
  SkyPass sky;
  lighting.setShadow(fit, shadowMap.texture(), kShadowMap, sun.shadowStrength);
  // Draws one frame in two passes. The shadow map comes first because the lit pass reads its
  // texture. Selecting and baking happened above, outside the timed loop, so only this drawing is
  // measured.
  const auto drawFrame = [&] {
    shadowMap.begin();
    depth.use();
    depth.set("u_viewProjection", fit.viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, by slope and by a constant, so that lit
    // surfaces do not shadow themselves. It is switched off again below so the colour pass is not
    // shifted.
    glPolygonOffset(1.5f, 3.0f);
    casters.draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
    target.begin(kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    // GL takes counter-clockwise triangles as front faces by default; with culling on, this
    // setting decides which side of each shape is dropped.
    glFrontFace(GL_CW);
    lit.begin(lighting);
    seen.draw();
    sky.draw(lighting);
    target.finish();
    glFinish();
  };
  for (auto _ : state) {
    for (int frame = 0; frame < kFrames; ++frame) drawFrame();
  }
}
BENCHMARK(BM_RenderCity_OneBuffer)->Unit(benchmark::kMillisecond);

// Engine time over one-buffer time: 520 ms against 400 ms would just meet 1.3. Both strings must
// match the names of the benchmark functions above.
const RegisterRatio render("render_city", "BM_RenderCity_Engine", "BM_RenderCity_OneBuffer", 1.3);

}  // namespace
}  // namespace vigil::bench
