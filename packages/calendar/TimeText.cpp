/*
 * Converts between moments and fixed-width UTC text. Both directions work with a calendar day and
 * the time since its midnight, and text written for the years 0 to 9999 reads back as the same
 * second.
 */
#include "calendar/TimeText.h"

#include <array>
#include <cstdio>

namespace vigil::calendar {
namespace {

using namespace std::chrono;

// The digits of text[at, at + count) as a number; nothing if any of them is not a digit.
std::optional<int> digits(std::string_view text, size_t at, size_t count) {
  // Does no bounds check, so the caller vouches for the range; signs and spaces are refused.
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string TimeText::format(TimePoint time) {
  // Floor goes to the earlier midnight even before 1970: one second before it gives 1969-12-31 and
  // a clock of 23:59:59.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  std::array<char, 32> out{};
  std::snprintf(out.data(), out.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return out.data();
}

// The length is tested first, which keeps the fixed indexes here and in digits inside the text.
std::optional<TimePoint> TimeText::parse(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SSZ
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
  const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                            day{static_cast<unsigned>(*d)}};
  // Refuses days the month lacks, such as 2025-02-29.
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + hours{*h} + minutes{*mi} + seconds{*s};
}

}  // namespace vigil::calendar
