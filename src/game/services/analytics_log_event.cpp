/*
 * Keeps a single analytics component and passes named events to the service, each stamped with
 * `local_time::Now`.
 */
#include "game/services/analytics_log_event.h"

#include "base/log.h"
#include "engine/content/registry.h"
#include "game/core/object_pooling.h"
#include "game/services/local_time.h"
#include "platform/analytics.h"
#include "platform/device.h"

namespace tarnwick {

REGISTER(AnalyticsLogEvent);

void AnalyticsLogEvent::Start() {
  // The first to start keeps the slot; a later one destroys its own object.
  if (ObjectPooling::AnalyticsLogEvent) return object().Destroy();
  ObjectPooling::AnalyticsLogEvent = this;
}

void AnalyticsLogEvent::InitializeAnalytics() {
  Analytics& analytics = Analytics::Get();
  analytics.collectionEnabled = true;
  analytics.userId = Device::Get().UniqueIdentifier();
  // Half an hour, in seconds.
  analytics.sessionTimeoutSeconds = 30 * 60;
  // Set last, so events pass only once the service has its user and timeout.
  analyticsInitialized = true;
  log::Debug("Login True");
}

void AnalyticsLogEvent::LogEventWithString(const std::string& name) const {
  if (analyticsInitialized) Analytics::Get().LogEvent(name, local_time::Now());
}

}  // namespace tarnwick
