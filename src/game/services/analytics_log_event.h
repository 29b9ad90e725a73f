#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// The game's one door to the analytics service.
class AnalyticsLogEvent : public Component {
 public:
  void Start() override;
  void InitializeAnalytics();
  /// Before `InitializeAnalytics` the event is dropped, not queued.
  void LogEventWithString(const std::string& name) const;

 private:
  bool analyticsInitialized = false;
};

}  // namespace tarnwick
