/*
 * Gives the installation a lasting random id and looks through the system's network interfaces for
 * a usable one.
 */
#include "platform/device.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <random>

#include "platform/preferences.h"

namespace tarnwick {

std::string Device::UniqueIdentifier() const {
  constexpr auto kKey = "DEVICE_ID";
  Preferences& preferences = Preferences::Get();
  if (preferences.GetString(kKey).empty()) {
    std::random_device random;
    // Each draw is padded to eight hex digits, so leading zeros are kept and the id has 32
    // characters.
    preferences.SetString(
        kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    preferences.Save();
  }
  return preferences.GetString(kKey);
}

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
    // An interface may have no address at all; AF_UNSPEC then fails the test below instead of a
    // null pointer being read.
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    found = (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
            !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace tarnwick
