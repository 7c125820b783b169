/*
 * Works out the frame interval and sleeps until it has passed since the last frame.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace vigil {

double FramePacer::interval(int targetFrameRate, int vSyncCount, bool swapWaits, int displayHz) {
  if (vSyncCount > 0) {
    if (swapWaits) return 0;
    // A count of 2 at 60 Hz gives 1/30 s; an unknown rate counts as 60.
    return static_cast<double>(vSyncCount) / std::max(displayHz > 0 ? displayHz : 60, 1);
  }
  return targetFrameRate > 0 ? 1.0 / targetFrameRate : 0;
}

double FramePacer::wait(double interval) {
  if (interval > 0 && !first_) {
    std::this_thread::sleep_until(last_ + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(interval)));
  }
  const Clock::time_point now = Clock::now();
  // The first call has no previous frame to measure from.
  const double delta = first_ ? 1.0 / 60.0 : std::chrono::duration<double>(now - last_).count();
  first_ = false;
  last_ = now;
  return delta;
}

}  // namespace vigil
