/*
 * Looks texts up among the fetched values and the defaults, and plays out a canned fetch.
 */
#include "platform/remote_config.h"

#include <utility>

namespace tarnwick {

std::string RemoteConfig::GetString(const std::string& key) const {
  for (const Values* values : {&active_, &defaults_}) {
    // An active text hides the default even when it is empty.
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return "";
}

std::optional<RemoteConfig::Fetched> CannedRemoteConfig::Poll() {
  // Clears the flag as it reads it, so two Fetch calls before a Poll give one answer.
  if (!std::exchange(fetching_, false)) return std::nullopt;
  return answer;
}

}  // namespace tarnwick
