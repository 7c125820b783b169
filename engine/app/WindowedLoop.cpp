/*
 * Runs a game in a window, with the view size, swap interval and frame delta brought up to date
 * before the engine steps. The window is created before the renderer and so destroyed after it,
 * which keeps the OpenGL context alive while the renderer cleans up. A missing font, window or
 * renderer ends the run with code 1 before any frame.
 */
#include "app/WindowedLoop.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "app/Application.h"
#include "app/FramePacer.h"
#include "app/PlatformEvents.h"
#include "app/Window.h"
#include "input/InputEvent.h"
#include "render/FontLocator.h"
#include "render/RenderSystem.h"

namespace vigil {
namespace {

int failed(const std::string& why) {
  std::fprintf(stderr, "vigil: %s\n", why.c_str());
  return 1;
}

}  // namespace

int WindowedLoop::run(Application& app, const AppOptions& options) {
  std::string error;
  const auto font = FontLocator::find("DejaVuSans.ttf", &error);
  if (!font) return failed(error);
  const std::unique_ptr<Window> window = Window::open({}, &error);
  if (!window) return failed(error);
  std::unique_ptr<RenderSystem> render;
  try {
    RenderOptions settings;
    settings.font = *font;
    render = std::make_unique<RenderSystem>(app.engine(), settings);
  } catch (const std::exception& e) {
    return failed(std::string("cannot start the renderer: ") + e.what());
  }

  PlatformEvents events(app, *window, *render);
  FramePacer pacer;
  ViewRect view;
  // No count of 0 or more equals -1, so the first pass hands the game's setting to the driver.
  int sync = -1;
  bool swapWaits = false;
  for (long frame = 0; !options.frames || frame < *options.frames;) {
    if (!events.poll() || app.quitRequested()) break;
    if (events.minimized()) {
      // Nothing to show: sleep until something happens instead of spinning.
      SDL_WaitEventTimeout(nullptr, 100);
      // This also skips the frame count, so time spent minimized does not use up --frames.
      continue;
    }
    if (const ViewRect now = window->view(); !(now == view)) {
      view = now;
      render->setViewSize(view.width, view.height);
      events.setView(view, window->pixelScale());
      app.input().push(InputEvent::screenSize(view.width, view.height));
    }
    if (Application::vSyncCount() != sync) {
      sync = Application::vSyncCount();
      // True only when the driver accepted a positive interval, which tells the pacer whether the
      // swap itself will wait.
      swapWaits = window->setSwapInterval(sync) && sync > 0;
    }
    const double delta = pacer.wait(FramePacer::interval(Application::targetFrameRate(), sync,
                                                         swapWaits, window->displayRefreshRate()));
    app.engine().frame(delta);
    // The view's y is measured from the top, while the last argument is the gap below it: in 725
    // pixels, a view at y 2 and 720 high leaves 3.
    render->present(window->width(), window->height(), view.x,
                    window->height() - view.y - view.height);
    window->swap();
    ++frame;
  }

  int code = 0;
  if (!options.screenshot.empty() && !render->saveScreenshot(options.screenshot, &error)) {
    code = failed(error);
  }
  // Shutdown runs even if the screenshot failed; the code keeps that failure.
  app.shutDown();
  return code;
}

}  // namespace vigil
