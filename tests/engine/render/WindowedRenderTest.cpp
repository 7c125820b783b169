// Draws real frames on a private X server with Mesa's software renderer.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>

#include "TempDir.h"
#include "TestApp.h"
#include "XvfbDisplay.h"
#include "app/PlatformEvents.h"
#include "app/Program.h"
#include "app/Window.h"
#include "input/Input.h"
#include "render/Camera.h"
#include "render/DirectionalLight.h"
#include "render/FontLocator.h"
#include "render/MeshRenderer.h"
#include "render/RenderSystem.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace vigil {
namespace {

// Pixels of four bytes each, red first, stored row by row from the top. The accessors do no bounds
// checks, so callers keep x and y inside the picture.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Vec3 at(int x, int y) const {
    // In a picture 320 wide, (20, 160) is pixel 160 * 320 + 20 = 51220 and starts at byte 204880.
    // Alpha is skipped and the other three bytes are scaled to 0..1.
    const uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return Vec3(p[0], p[1], p[2]) / 255.0f;
  }
  // The mean colour of the square of side 2r+1 around (x, y).
  Vec3 around(int x, int y, int r) const {
    // With r = 4 this averages 81 pixels. The whole square has to lie inside the picture.
    Vec3 sum(0);
    for (int j = -r; j <= r; ++j) {
      for (int i = -r; i <= r; ++i) sum += at(x + i, y + j);
    }
    return sum / static_cast<float>((2 * r + 1) * (2 * r + 1));
  }
};

Picture load(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, which matches the layout
  // Picture expects. A file that cannot be read yields a picture without pixels, so callers assert
  // the size before they sample.
  unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
  if (!data) return p;
  p.rgba.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
  stbi_image_free(data);
  return p;
}

std::shared_ptr<Material> paint(Color color) {
  auto m = std::make_shared<Material>();
  m->color = color;
  return m;
}

class WindowedRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    // A machine without the X server skips these tests, but a server that is installed and does
    // not start is a failure.
    if (!display.installed()) GTEST_SKIP() << display.problem();
    ASSERT_TRUE(display.running()) << display.problem();
    // Windowed runs open speakers; SDL's dummy driver stands in for a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  test::XvfbDisplay display;
};

// Tells the title's colour from the rest of the scene: the red box has too little green, and the
// sky has too much blue. Blended pixels at the edges of letters may fall short and simply go
// uncounted.
bool yellow(Vec3 c) {
  return c.r > 0.75f && c.g > 0.6f && c.b < 0.35f;
}

// The whole program: a window, a lit red box on the ground under the sky, a title on the
// canvas, and the last frame saved by --screenshot.
TEST_F(WindowedRenderTest, ScreenshotShowsTheLitBoxTheSkyAndTheTitle) {
  GameSetup game;
  game.firstScene = "Yard";
  // The scene is registered here under the name in firstScene and built later, once Program::run
  // starts it.
  game.install = [](Application& app) {
    app.engine().registerScene("Yard", [](Scene& s) {
      GameObject& eye = s.createObject("Main Camera");
      eye.setTag("MainCamera");
      eye.addComponent<Camera>().fieldOfView = 50;
      eye.transform().setPosition(Vec3(0, 2, -5));
      // Aiming at the box's centre puts the box at the middle of the frame, where the test samples
      // it.
      eye.transform().lookAt(Vec3(0, 0.5f, 0));
      s.createObject("Sun").addComponent<DirectionalLight>().transform().setEulerAngles(
          Vec3(50, -30, 0));
      auto& ground = s.createObject("Ground").addComponent<MeshRenderer>();
      ground.mesh = MeshShape::Plane;
      ground.size = Vec3(30, 0, 30);
      ground.setMaterial(0, paint({0.45f, 0.45f, 0.42f, 1}));
      auto& box = s.createObject("Box").addComponent<MeshRenderer>();
      box.transform().setPosition(Vec3(0, 0.5f, 0));
      box.setMaterial(0, paint({0.85f, 0.1f, 0.08f, 1}));
      GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<Canvas>();
      GameObject& title = s.createObject("Title", &canvas);
      auto& rect = title.addComponent<RectTransform>();
      // Both anchors and the pivot are at the middle of the top edge, so the offset of 40 moves
      // the title's top edge down from the top of the screen.
      rect.setAnchors(Vec2(0.5f, 0), Vec2(0.5f, 0));
      rect.setPivot(Vec2(0.5f, 0));
      rect.setSize(Vec2(800, 140));
      rect.setOffset(Vec2(0, 40));
      auto& text = title.addComponent<Text>();
      text.setText("VIGIL");
      text.setFontSize(110);
      text.setColor({1, 0.85f, 0, 1});
    });
  };
  test::TempDir dir;
  const auto file = dir.path() / "shot.png";
  // Standard error is held back so that a failing exit code can be reported along with what the
  // program printed.
  testing::internal::CaptureStderr();
  // The frame limit makes the program end by itself, and the screenshot exists only once it has
  // returned.
  const int code = Program::run(
      {"--frames", "5", "--screenshot", file.string(), "--data-dir", dir.path().string()}, game);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(code, 0) << err;

  const Picture shot = load(file);
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
  // The camera looks at the box's centre; its sunlit face fills the middle.
  const Vec3 box = shot.around(640, 360, 4);
  // Red is compared with the other channels rather than with the paint's own value, because
  // lighting changes the brightness.
  EXPECT_GT(box.r, 0.35f);
  EXPECT_GT(box.r, 3 * box.g);
  EXPECT_GT(box.r, 3 * box.b);
  // The sky is above the horizon at the top corners, blue over red.
  for (const int x : {8, 1271}) {
    const Vec3 sky = shot.at(x, 8);
    EXPECT_GT(sky.b, sky.r + 0.1f);
  }
  // The title's rectangle on a 1280 x 720 screen: 800 x 140 canvas units at a scale of 2/3,
  // 40 units below the top edge.
  int inside = 0, outside = 0;
  // The scan goes on to row 200, well below the title, so that letters spilling out of the
  // rectangle are counted as outside.
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (!yellow(shot.at(x, y))) continue;
      // 800 units become 533.3 pixels centred on 640, from 373.3 to 906.7. The top is at 26.7 and
      // 140 units add 93.3, which ends at 120. The bounds are rounded outward.
      const bool inRect = x >= 373 && x <= 907 && y >= 26 && y <= 120;
      ++(inRect ? inside : outside);
    }
  }
  // The rectangle covers about 50,000 pixels and the letters fill just part of it, so this asks
  // for a clear amount of yellow rather than an exact count.
  EXPECT_GT(inside, 1500);
  EXPECT_EQ(outside, 0);
}

// Renders inside the test process, without Program, at 320 x 180. Each test builds its scene in
// app and reads pixels or statistics after a step.
class RendererTest : public WindowedRenderTest {
 protected:
  void SetUp() override {
    WindowedRenderTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be checked here
    // before a window is opened.
    if (IsSkipped()) return;
    std::string error;
    window = Window::open({"test", 320, 180}, &error);
    ASSERT_TRUE(window) << error;
    const auto font = FontLocator::find("DejaVuSans.ttf", &error);
    ASSERT_TRUE(font) << error;
    RenderOptions options;
    options.samples = 1;
    options.shadowMapSize = 512;
    options.font = *font;
    render = std::make_unique<RenderSystem>(app.engine(), options);
    render->setViewSize(320, 180);
  }
  void TearDown() override {
    // The renderer goes before the window it was created under. After a skip both pointers are
    // null and the resets do nothing.
    render.reset();
    window.reset();
  }
  Picture frame() {
    // The step draws the frame, so the pixels are read after it. The size given here must match
    // setViewSize.
    app.step();
    return {320, 180, render->pixels()};
  }

  // Declared first and so destroyed last, since the renderer is built on this app's engine.
  test::TestApp app;
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderSystem> render;
};

// The camera stands 4 units in front of the origin and is not turned, so it looks along +z at
// whatever is placed there.
Camera& camera(Scene& s, const char* name, Color background) {
  auto& c = s.createObject(name).addComponent<Camera>();
  c.clear = CameraClear::SolidColor;
  c.background = background;
  c.transform().setPosition(Vec3(0, 0, -4));
  return c;
}

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirViewports) {
  Camera *wide = nullptr, *corner = nullptr;
  app.loadScene("S", [&](Scene& s) {
    s.createObject("Box").addComponent<MeshRenderer>().setMaterial(0, paint({1, 0, 0, 1}));
    wide = &camera(s, "Wide", {0, 0, 1, 1});
    corner = &camera(s, "Corner", {0, 1, 0, 1});
    corner->depth = 1;
    // With no layer in its mask this camera draws no shapes, so its viewport shows the plain
    // background.
    corner->cullingMask = 0;
    corner->viewportPosition = Vec2(0.75f, 0.75f);  // the top right corner
    corner->viewportSize = Vec2(0.25f, 0.25f);
  });
  const auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 0.05f; };
  Picture p = frame();
  // The corner viewport covers columns 240 to 319 and the top 45 rows, as y runs upward in
  // viewports but downward in the picture. (300, 20) is inside it and (20, 160) is well outside.
  EXPECT_TRUE(near(p.at(300, 20), Vec3(0, 1, 0)));
  EXPECT_TRUE(near(p.at(20, 160), Vec3(0, 0, 1)));
  const Vec3 middle = p.at(160, 90);
  // The scene has no light, so the box is tested for being mainly red, not for its full paint
  // colour.
  EXPECT_GT(middle.r, 0.2f);
  EXPECT_LT(middle.g + middle.b, 0.1f);

  // Drawn first, the corner is painted over by the wide camera's clear.
  corner->depth = -1;
  p = frame();
  EXPECT_TRUE(near(p.at(300, 20), Vec3(0, 0, 1)));
  EXPECT_FALSE(wide == nullptr);
}

TEST_F(RendererTest, ThousandsOfShapesDrawInAHandfulOfCalls) {
  app.loadScene("City", [&](Scene& s) {
    const std::shared_ptr<Material> paints[4] = {
        paint({0.8f, 0.7f, 0.6f, 1}), paint({0.5f, 0.5f, 0.6f, 1}), paint({0.7f, 0.3f, 0.2f, 1}),
        paint({0.3f, 0.4f, 0.3f, 1})};
    for (int i = 0; i < 2000; ++i) {
      auto& r = s.createObject("b").addComponent<MeshRenderer>();
      r.transform().setPosition(Vec3(i % 50 - 25, 0, 5 + i / 50));
      // Heights run from 1 to 7 and four paints alternate, yet the boxes must still share one mesh
      // and one call: size and colour belong to the instance.
      r.size = Vec3(0.8f, 1 + static_cast<float>(i % 7), 0.8f);
      r.setMaterial(0, paints[i % 4]);
    }
    for (int i = 0; i < 50; ++i) {
      auto& r = s.createObject("s").addComponent<MeshRenderer>();
      r.mesh = MeshShape::Sphere;
      r.transform().setPosition(Vec3(i - 25, 3, 4));
    }
    s.createObject("Sun").addComponent<DirectionalLight>().transform().setEulerAngles(
        Vec3(50, 30, 0));
    auto& eye = camera(s, "Eye", {0, 0, 0, 1});
    eye.clear = CameraClear::Sky;
    eye.transform().setPosition(Vec3(0, 30, -20));
    eye.transform().lookAt(Vec3(0, 0, 25));
  });
  frame();
  EXPECT_EQ(render->stats().instances, 2050);
  // One shadow and one colour call per mesh, the sky, and ImGui's few.
  EXPECT_LE(render->stats().drawCalls, 8);
}

// Keeps every call in order, so a pause reported twice would show up as an extra entry.
class PauseRecorder : public Component {
 public:
  std::vector<bool> pauses;
  void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

void push(SDL_Event e) {
  // SDL copies the event into its queue, so the address of the parameter is good enough.
  SDL_PushEvent(&e);
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST_F(RendererTest, PlatformEventsPauseTheGameAndFeedItsInput) {
  PauseRecorder* recorder = nullptr;
  app.loadScene("S",
                [&](Scene& s) { recorder = &s.createObject("R").addComponent<PauseRecorder>(); });
  PlatformEvents events(app.app(), *window, *render);
  // Pointer positions are measured from this rectangle's corner, so a click at x = 100 in the
  // window is at 60 in the view.
  events.setView({40, 0, 240, 180}, 1.0f);  // bars of 40 pixels at the sides

  // Losing focus and minimising pause once; the game resumes when both are over.
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  ASSERT_TRUE(events.poll());
  EXPECT_TRUE(events.minimized());
  push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  events.poll();
  EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));

  push(keyEvent(SDL_KEYDOWN, SDLK_j));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  events.poll();
  // Polling hands the events over, and the step makes them the input of the current frame. The key
  // and pointer are therefore checked after both.
  app.step();
  EXPECT_TRUE(Input::getKeyDown(KeyCode::J));
  EXPECT_TRUE(Input::pointer().down);
  EXPECT_EQ(Input::pointer().position, Vec2(60, 50));

  push(keyEvent(SDL_KEYDOWN, SDLK_F1));
  push(keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
  events.poll();
  app.step();
  EXPECT_TRUE(render->overlay().visible());
  // Alt+Enter is the window's full-screen switch, not the game's Return.
  EXPECT_TRUE(SDL_GetWindowFlags(window->handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Return));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // A false result from poll tells the main loop to stop.
  EXPECT_FALSE(events.poll());
}

}  // namespace
}  // namespace vigil
