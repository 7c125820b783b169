#pragma once

#include <chrono>

namespace vigil::calendar {

using TimePoint = std::chrono::sys_seconds;

// Where the calendar reads the wall-clock time. The real one is SystemClock; tests set a
// ManualClock so that days pass in an instant.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
};

}  // namespace vigil::calendar
