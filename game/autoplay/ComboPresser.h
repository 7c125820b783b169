#pragma once

#include <cstddef>

namespace vigil::game {

class VirtualPad;

// The rhythm of the hero's blows on the controller's punch and kick buttons: three punches, a
// pause that lets the combo end, two kicks, a pause, and round again.
class ComboPresser {
 public:
  // Presses the next blow when its time has come (game time `now`).
  void strike(double now, VirtualPad& pad);

 private:
  size_t next_ = 0;
  double due_ = 0;
};

}  // namespace vigil::game
