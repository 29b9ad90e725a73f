#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// What a preferences file holds, read around the bytes that spoil it.
struct PreferencesFile {
  struct Member {
    nlohmann::json value;
    /// Why the game cannot read it, such as "a boolean"; empty for text or a 32-bit whole number.
    std::string fault;
  };

  /// The first readable value of each key, else its first value.
  std::map<std::string, Member> members;
  /// What had to be mended or passed over, and where: each worth a warning.
  std::vector<std::string> notes;
  /// Empty unless the file is not a JSON object at all, then why and where.
  std::string damage;
  /// Whether anything but values of the wrong kind was passed over or mended.
  bool altered = false;
};

PreferencesFile ReadPreferencesFile(std::string_view text);

}  // namespace tarnwick
