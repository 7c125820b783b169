/*
 * Opens an SDL window with an OpenGL 3.3 core context, and reports its size, scale and refresh
 * rate. When a step of opening fails, the earlier ones are undone, so a Window that exists holds
 * both a window and a context, and its destructor releases them in reverse order. Sizes are asked
 * of SDL on each call, so a resize needs no bookkeeping here.
 */
#include "app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace vigil {

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
  const auto fail = [error](const std::string& what) {
    // The error text is read before the subsystems are shut down, because later SDL calls can
    // replace it.
    if (error) *error = what + ": " + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    return fail("cannot start the video system");
  }
  // SDL applies these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Frames are drawn off-screen; the window only receives the finished picture.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
      options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return fail("cannot open a window");
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    SDL_DestroyWindow(window);
    return fail("no OpenGL 3.3 core context");
  }
  SDL_GL_MakeCurrent(window, context);
  // Epoxy reads the version from the current context, hence the MakeCurrent before it, and reports
  // 3.3 as 33. No SDL call failed here, so the message gives the version instead of SDL's error
  // text.
  if (epoxy_gl_version() < 33) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    if (error)
      *error = "the OpenGL driver offers only version " + std::to_string(epoxy_gl_version());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

float Window::pixelScale() const {
  int units = 0, h = 0;
  SDL_GetWindowSize(window_, &units, &h);
  // A window 1280 units wide with 2560 drawable pixels gives 2.0. A width of zero gives 1.0
  // instead of dividing by it.
  return units > 0 ? static_cast<float>(width()) / static_cast<float>(units) : 1.0f;
}

void Window::toggleFullscreen() {
  // The desktop fullscreen flag contains the plain fullscreen bit, so either mode counts as full
  // and goes back to a window.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::setSwapInterval(int interval) {
  return SDL_GL_SetSwapInterval(interval) == 0;
}

int Window::displayRefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL gives a rate of 0 when it does not know it; 60 stands in then, so callers get a positive
  // number.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 60;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace vigil
