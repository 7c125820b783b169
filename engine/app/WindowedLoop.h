#pragma once

namespace vigil {

class Application;
struct AppOptions;

// The frames of a windowed run: opens the window and the renderer, then polls events, steps
// the engine with real time, shows each frame and keeps the frame rate the game asked for,
// until the window closes, the game quits or --frames have run. The last frame is saved for
// --screenshot, then the application shuts down (quit notification, preferences saved).
class WindowedLoop {
 public:
  // The process's exit code: 0, or 1 after printing why the window or renderer could not start
  // or the screenshot could not be written.
  static int run(Application& app, const AppOptions& options);
};

}  // namespace vigil
