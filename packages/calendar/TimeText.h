#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/Clock.h"

namespace vigil::calendar {

// How the calendar writes a moment into the preference store: UTC in the form
// "2025-03-14T09:26:53Z", readable in the file and the same in every time zone.
struct TimeText {
  static std::string format(TimePoint time);
  // Nothing for any text that is not exactly that form and a real date and time.
  static std::optional<TimePoint> parse(std::string_view text);
};

}  // namespace vigil::calendar
