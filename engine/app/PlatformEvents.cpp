/*
 * Drains SDL's queue once per poll and sends each event to the input system, the debug overlay,
 * the window or the application. Pointer positions are first converted to the game's picture, so
 * setView has to be kept up to date with the window. Motion is held back in move_ and merged,
 * while focus and minimising are combined into a single pause state.
 */
#include "app/PlatformEvents.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/Application.h"
#include "app/SdlKeys.h"
#include "app/Window.h"
#include "core/Log.h"
#include "input/InputEvent.h"
#include "render/RenderSystem.h"

namespace vigil {

PlatformEvents::PlatformEvents(Application& app, Window& window, RenderSystem& render)
    : app_(app), window_(window), render_(render) {}

PlatformEvents::~PlatformEvents() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

bool PlatformEvents::poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  // Sends the last motion of this poll if no left button event has already done so.
  flushMove();
  return open_;
}

void PlatformEvents::flushMove() {
  if (move_) app_.input().push(InputEvent::pointerMove(*move_));
  move_.reset();
}

void PlatformEvents::setView(ViewRect view, float pixelScale) {
  view_ = view;
  pixelScale_ = pixelScale;
}

// Scales window coordinates to drawable pixels, then takes off the picture's corner. With a scale
// of 2 and a bar 100 pixels wide, x = 300 becomes 500. A point over a bar comes out negative or
// beyond the picture's size.
Vec2 PlatformEvents::toView(int x, int y) const {
  return Vec2(static_cast<float>(x) * pixelScale_ - static_cast<float>(view_.x),
              static_cast<float>(y) * pixelScale_ - static_cast<float>(view_.y));
}

void PlatformEvents::handle(const SDL_Event& e) {
  InputSystem& input = app_.input();
  ImGuiLayer& overlay = render_.imgui();
  switch (e.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          minimized_ = false;
          break;
        default:
          break;
      }
      updatePause();
      break;
    case SDL_KEYDOWN:
      keyDown(e.key);
      break;
    case SDL_KEYUP:
      if (const auto key = SdlKeys::toKeyCode(e.key.keysym.sym))
        input.push(InputEvent::keyUp(*key));
      break;
    case SDL_MOUSEMOTION: {
      const Vec2 p = toView(e.motion.x, e.motion.y);
      overlay.pointerMoved(p);
      move_ = p;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const Vec2 p = toView(e.button.x, e.button.y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The middle button and any extra ones share index 2.
      const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                         : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                               : 2;
      overlay.pointerMoved(p);
      overlay.pointerButton(button, down);
      // The overlay hears these buttons, but only the left one goes on to the game.
      if (button != 0) break;
      // The held motion goes out first, so the input system gets the move and the press in the
      // order they happened.
      flushMove();
      if (down && !(render_.overlay().visible() && overlay.wantsPointer())) {
        pointerToGame_ = true;
        input.push(InputEvent::pointerDown(p));
      } else if (!down && pointerToGame_) {
        pointerToGame_ = false;
        input.push(InputEvent::pointerUp(p));
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      overlay.wheel(static_cast<float>(e.wheel.y));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
        controllers_.push_back(c);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A removal event carries the joystick's instance id, whereas the added event carries a
      // device index, so the open controllers are matched by instance id.
      std::erase_if(controllers_, [&e](SDL_GameController* c) {
        const bool gone =
            SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.cdevice.which;
        if (gone) SDL_GameControllerClose(c);
        return gone;
      });
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Buttons beyond the engine's own range are dropped before the cast to the enum.
      if (e.cbutton.button < controllerButtonCount) {
        const auto button = static_cast<ControllerButton>(e.cbutton.button);
        input.push(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::buttonDown(button)
                                                      : InputEvent::buttonUp(button));
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis < controllerAxisCount) {
        // SDL's axes run from -32768 to 32767, so the lowest value would come out just under -1
        // without the clamp.
        const float value = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        input.push(InputEvent::axisMotion(static_cast<ControllerAxis>(e.caxis.axis), value));
      }
      break;
    default:
      break;
  }
}

void PlatformEvents::keyDown(const SDL_KeyboardEvent& key) {
  // Held keys repeat in SDL; the game gets one press.
  if (key.repeat) return;
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_RETURN && (key.keysym.mod & KMOD_ALT)) {
    // The window's shortcut, not the game's Return.
    window_.toggleFullscreen();
    return;
  }
  if (code == SDLK_F11) {
    window_.toggleFullscreen();
  } else if (code == SDLK_F1) {
    render_.overlay().toggle();
  } else if (code == SDLK_F12) {
    saveScreenshot();
  }
  // F1, F11 and F12 come through here too, so the game also sees them if SdlKeys maps them.
  if (const auto k = SdlKeys::toKeyCode(code)) app_.input().push(InputEvent::keyDown(*k));
}

void PlatformEvents::updatePause() {
  const bool paused = !focused_ || minimized_;
  // Losing focus and then being minimised pauses once. A window restored without focus stays
  // paused until the focus returns.
  if (paused == paused_) return;
  paused_ = paused;
  app_.pause(paused);
}

void PlatformEvents::saveScreenshot() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", std::localtime(&now));
  std::filesystem::path file = app_.paths().data / ("screenshot-" + std::string(stamp) + ".png");
  // The stamp is only exact to the second, so a second shot within it gets "-2" and does not
  // overwrite the first.
  for (int n = 2; std::filesystem::exists(file); ++n) {
    file =
        app_.paths().data / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  }
  std::string error;
  if (render_.saveScreenshot(file, &error)) {
    Log::info("screenshot saved to " + file.string());
  } else {
    Log::error(error);
  }
}

}  // namespace vigil
