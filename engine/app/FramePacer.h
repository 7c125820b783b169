#pragma once

#include <chrono>

namespace vigil {

// Holds frames to the rate the game asks for. A vertical sync count above 0 wins over a target
// frame rate (the display's rate divided by the count); when the driver does not wait for the
// display itself, the pacer does. A target of -1 or 0 with no sync runs as fast as it can.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Seconds from one frame's start to the next, 0 for no waiting.
  static double interval(int targetFrameRate, int vSyncCount, bool swapWaits, int displayHz);

  // Sleeps until `interval` seconds after the previous call returned; returns the seconds
  // between the two returns, the frame's real delta.
  double wait(double interval);

 private:
  Clock::time_point last_ = Clock::now();
  bool first_ = true;
};

}  // namespace vigil
