#pragma once

#include <functional>
#include <string>

#include "base/service.h"

namespace tarnwick {

/// The little that the game may know of the machine.
class Device : public Service<Device> {
 public:
  explicit Device(std::function<bool()> reachability = [] { return false; })
      : isInternetReachable(std::move(reachability)) {}

  /// Made at random when first asked for, and kept in the preferences: it names an installation
  /// and says nothing of the hardware or its owner.
  std::string UniqueIdentifier() const;

  std::function<bool()> isInternetReachable;
};

/// Whether any interface but the loopback is up and has an address. Nothing is sent to find out.
bool HasNetworkInterface();

}  // namespace tarnwick
