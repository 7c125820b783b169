#pragma once

#include "calendar/Clock.h"

namespace vigil::calendar {

// A clock that stands still until it is set or moved on.
class ManualClock : public Clock {
 public:
  explicit ManualClock(TimePoint start) : now_(start) {}

  TimePoint now() const override { return now_; }
  void set(TimePoint time) { now_ = time; }
  void advance(std::chrono::seconds by) { now_ += by; }

 private:
  TimePoint now_;
};

}  // namespace vigil::calendar
