#pragma once

#include "calendar/Clock.h"

namespace vigil::calendar {

// The device's wall clock, in whole seconds.
class SystemClock : public Clock {
 public:
  TimePoint now() const override;
};

}  // namespace vigil::calendar
