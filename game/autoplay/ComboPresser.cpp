#include "autoplay/ComboPresser.h"

#include <array>

#include "autoplay/VirtualPad.h"
#include "input/Controller.h"

namespace vigil::game {
namespace {

struct Blow {
  ControllerButton button;
  double wait;  // seconds until the next one
};

// Blows of one combo follow well inside its 0.4 s window; after the last, the window runs out.
constexpr double inCombo = 0.25;
constexpr double afterCombo = 0.5;
constexpr ControllerButton punch = ControllerButton::X;
constexpr ControllerButton kick = ControllerButton::B;
constexpr std::array<Blow, 5> rhythm = {
    {{punch, inCombo}, {punch, inCombo}, {punch, afterCombo}, {kick, inCombo}, {kick, afterCombo}}};

}  // namespace

void ComboPresser::strike(double now, VirtualPad& pad) {
  if (now < due_) return;
  const Blow& blow = rhythm[next_];
  pad.tap(blow.button);
  due_ = now + blow.wait;
  next_ = (next_ + 1) % rhythm.size();
}

}  // namespace vigil::game
