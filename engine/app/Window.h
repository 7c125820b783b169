#pragma once

#include <memory>
#include <string>

#include "app/Letterbox.h"

struct SDL_Window;

namespace vigil {

struct WindowOptions {
  std::string title = "Vigil";
  int width = 1280;
  int height = 720;
};

// The desktop window with its OpenGL 3.3 core context, made current on the main thread.
class Window {
 public:
  // Null, with the reason in *error, when there is no window or no suitable OpenGL.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  // Drawable pixels (more than window units on high-density screens).
  int width() const;
  int height() const;
  // The letterboxed game area in drawable pixels.
  ViewRect view() const { return Letterbox::fit(width(), height()); }
  // Drawable pixels per window unit, for turning mouse positions into pixels.
  float pixelScale() const;

  void toggleFullscreen();
  // Asks the driver to wait for `interval` display refreshes per swap; false when it will not.
  bool setSwapInterval(int interval);
  int displayRefreshRate() const;
  void swap();

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;
};

}  // namespace vigil
