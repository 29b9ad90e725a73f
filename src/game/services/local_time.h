#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace tarnwick::local_time {

/// The engine's calendar, in whole seconds since 1970.
std::time_t Now();
/// What the player's own clock and calendar say at `time`.
std::tm Split(std::time_t time);
/// That time of day, `days` after the day of `from`, whatever the clocks do in between.
std::time_t DaysLaterAt(std::time_t from, int days, int hour, int minute);

/// As in "2027-01-15T08:00:00", in every locale.
std::string ToIso8601(std::time_t time);
/// Nothing unless `text` is a real date, written as `ToIso8601` does.
std::optional<std::time_t> FromIso8601(const std::string& text);

}  // namespace tarnwick::local_time
