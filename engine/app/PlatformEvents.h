#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <optional>
#include <vector>

#include "app/Letterbox.h"
#include "math/Types.h"

namespace vigil {

class Application;
class RenderSystem;
class Window;

// Turns SDL's events into the engine's: keys, the pointer (in game pixels, inside the
// letterbox) and game controllers go to the input system; focus and minimising pause the
// application; closing the window ends the run. The desktop's own keys act here: F1 shows the
// debug overlay, F11 or Alt+Enter switches full screen, F12 saves a screenshot to the data
// folder. While the overlay is under the pointer, the game does not see presses.
class PlatformEvents {
 public:
  PlatformEvents(Application& app, Window& window, RenderSystem& render);
  ~PlatformEvents();
  PlatformEvents(const PlatformEvents&) = delete;
  PlatformEvents& operator=(const PlatformEvents&) = delete;

  // Handles every pending event; false once the window was closed.
  bool poll();
  bool minimized() const { return minimized_; }
  // Where the game's picture sits in the window, in drawable pixels.
  void setView(ViewRect view, float pixelScale);

 private:
  void handle(const SDL_Event& e);
  // Motion is passed on once per poll at its latest position, and before any press or release.
  void flushMove();
  void keyDown(const SDL_KeyboardEvent& key);
  void updatePause();
  Vec2 toView(int x, int y) const;
  void saveScreenshot();

  Application& app_;
  Window& window_;
  RenderSystem& render_;
  std::vector<SDL_GameController*> controllers_;
  ViewRect view_;
  float pixelScale_ = 1;
  bool open_ = true;
  bool focused_ = true;
  bool minimized_ = false;
  bool paused_ = false;
  bool pointerToGame_ = false;
  std::optional<Vec2> move_;
};

}  // namespace vigil
