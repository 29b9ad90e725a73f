/*
 * Converts between seconds since 1970, local calendar fields and ISO text.
 */
#include "game/services/local_time.h"

#include <fmt/core.h>

#include "engine/core/clock.h"

namespace tarnwick::local_time {
namespace {

std::time_t Join(std::tm fields) {
  fields.tm_isdst = -1;  // Whichever holds on that day.
  return std::mktime(&fields);
}

std::string Spell(const std::tm& t) {
  // `tm_year` counts from 1900 and `tm_mon` from 0.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1,
                     t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

}  // namespace

std::time_t Now() { return static_cast<std::time_t>(Clock::Get().calendar); }

std::tm Split(std::time_t time) {
  std::tm fields{};
  localtime_r(&time, &fields);
  return fields;
}

std::time_t DaysLaterAt(std::time_t from, int days, int hour, int minute) {
  std::tm fields = Split(from);
  // The day may run past the month's end, and `mktime` carries it over: 30 January plus 3 is the
  // 33rd, which becomes 2 February.
  fields.tm_mday += days;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = 0;
  return Join(fields);
}

std::string ToIso8601(std::time_t time) { return Spell(Split(time)); }

std::optional<std::time_t> FromIso8601(const std::string& text) {
  std::tm fields{};
  if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields)) return std::nullopt;
  // Turns 30 February into a day in March, which is then spelled differently.
  timegm(&fields);
  // Also turns away trailing characters and missing zeros, as in "2027-1-5T8:00:00", which
  // `strptime` alone can let through.
  if (Spell(fields) != text) return std::nullopt;
  return Join(fields);
}

}  // namespace tarnwick::local_time
