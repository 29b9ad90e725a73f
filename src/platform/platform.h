#pragma once

#include <memory>
#include <string>

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/house_ads.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/remote_config.h"

namespace tarnwick {

/// Owns everything through which the game touches the world outside. Make it before the engine.
struct Platform {
  /// For tests and tools: no files, no threads, no network, and no link is opened.
  static Platform Sealed();
  /// For a player. See platform/folders.h for the two folders.
  static Platform Real(const std::string& dataFolder, const std::string& stateFolder);

  /// Taken before the save is read, and held to the end.
  folders::Lock lock;
  Preferences preferences;
  Analytics analytics;
  Notifications notifications;
  Links links;
  Device device;
  std::unique_ptr<RemoteConfig> remoteConfig;
  HouseAds ads;
};

}  // namespace tarnwick
