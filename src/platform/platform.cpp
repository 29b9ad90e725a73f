/*
 * Builds the set of services in two forms, one inert and one bound to files, the desktop and the
 * web.
 */
#include "platform/platform.h"

#include "platform/web_remote_config.h"

namespace tarnwick {

Platform Platform::Sealed() {
  return {folders::Lock(),
          Preferences(),
          Analytics(),
          Notifications(),
          Links(),
          Device(),
          std::make_unique<CannedRemoteConfig>(),
          HouseAds()};
}

Platform Platform::Real(const std::string& dataFolder, const std::string& stateFolder) {
  // Braced initialisers run from left to right, so the lock is constructed before Preferences
  // reads its file. Keep it first.
  return {folders::Lock(dataFolder),
          Preferences(dataFolder + "/prefs.json"),
          Analytics(stateFolder + "/events.jsonl"),
          Notifications(stateFolder + "/notifications.json", ShowOnDesktop),
          Links(OpenOnDesktop),
          Device(HasNetworkInterface),
          std::make_unique<WebRemoteConfig>(),
          HouseAds()};
}

}  // namespace tarnwick
