#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class AnalyticsLogEvent : public Component {
 public:
  void LogEventWithString(const std::string&) {}
};

}  // namespace tarnwick
