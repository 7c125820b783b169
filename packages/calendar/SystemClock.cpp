/*
 * Rounds the system clock down to whole seconds, before 1970 too.
 */
#include "calendar/SystemClock.h"

namespace vigil::calendar {

TimePoint SystemClock::now() const {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace vigil::calendar
