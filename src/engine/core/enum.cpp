/*
 * Splits the enumerator list that NAMED_ENUM turns into text, and converts between a value's
 * number and its name by position in that list.
 */
#include "engine/core/enum.h"

#include <algorithm>

namespace tarnwick {

EnumNames::EnumNames(std::string_view type, std::string_view commaSeparated) : type(type) {
  constexpr std::string_view kGaps = ", ";
  size_t end = 0, begin = 0;
  // "English, Vietnamese" gives 0 to 7, then 9 to npos, which substr takes as the rest. Searching
  // on from npos finds nothing and ends the loop.
  while ((begin = commaSeparated.find_first_not_of(kGaps, end)) != std::string_view::npos) {
    end = commaSeparated.find_first_of(kGaps, begin);
    values.push_back(commaSeparated.substr(begin, end - begin));
  }
}

std::string EnumNames::Name(int value) const {
  const bool named = value >= 0 && value < std::ssize(values);
  return named ? std::string(values[value]) : std::to_string(value);
}

std::optional<int> EnumNames::Find(std::string_view name) const {
  const auto found = std::ranges::find(values, name);
  if (found == values.end()) return std::nullopt;
  return static_cast<int>(found - values.begin());
}

}  // namespace tarnwick
