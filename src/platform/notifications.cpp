/*
 * Holds notifications until their time, then gives them to a display, or straight to a listener
 * where there is none. Initialize takes in the stored list and reports what fell due meanwhile;
 * Update starts displays, polls their futures and saves. A flag marks changes to the pending list,
 * so that frames without one write nothing. Set the listeners before Initialize, or its expiries
 * go unheard.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "base/log.h"

namespace tarnwick {

// The id is left out, so Read numbers the stored ones afresh and an id does not outlast its run.
// An entry that lacks one of these fields makes the whole list count as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, title, body, channel, deliveryTime, badgeNumber,
                                   reschedule)

namespace {

std::string EscapeMarkup(std::string_view text) {
  using Entity = std::pair<char, std::string_view>;
  static constexpr Entity kEntities[] = {
      {'<', "&lt;"}, {'>', "&gt;"}, {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}};
  std::string escaped;
  // One pass over the source text, so that the ampersand of an entity just added is not escaped
  // again.
  for (const char letter : text) {
    const auto* entity = std::ranges::find(kEntities, letter, &Entity::first);
    if (entity == std::end(kEntities)) {
      escaped += letter;
    } else {
      escaped += entity->second;
    }
  }
  return escaped;
}

void Tell(const Notifications::Listener& listener, const Notification& notification) {
  if (listener) listener(notification);
}

}  // namespace

Notification AsMarkup(Notification notification) {
  notification.title = EscapeMarkup(notification.title);
  notification.body = EscapeMarkup(notification.body);
  return notification;
}

Notifications::Notifications(std::string path, Display display)
    : path_(std::move(path)), display_(std::move(display)) {}

void Notifications::Initialize(std::vector<NotificationChannel> channels, std::time_t now) {
  channels_ = std::move(channels);
  Read();
  for (const Notification& missed : TakeDue(now)) Tell(onExpired, missed);
}

std::optional<int> Notifications::Schedule(Notification notification) {
  // Before Initialize no channel is known, and every notification is refused.
  if (!std::ranges::count(channels_, notification.channel, &NotificationChannel::id)) return {};
  notification.id = ++lastId_;
  pending_.push_back(std::move(notification));
  changed_ = true;
  return lastId_;
}

void Notifications::CancelAll() {
  pending_.clear();
  changed_ = true;
}

void Notifications::Update(std::time_t now) {
  // TakeDue has already moved these out of the pending list, so a listener may call Schedule or
  // CancelAll without upsetting the loop.
  for (const Notification& due : TakeDue(now)) {
    if (display_) {
      showing_.push_back({due, display_(due)});
    } else {
      Tell(onDelivered, due);
    }
  }
  showing_.remove_if([this](Showing& each) {
    // A zero wait only polls. The future of a deferred std::async never turns ready, and would
    // stay in the list.
    if (each.shown.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Tell(each.shown.get() ? onDelivered : onExpired, each.notification);
    return true;
  });
  Save();
}

std::vector<Notification> Notifications::TakeDue(std::time_t now) {
  const auto isDue = [now](const Notification& each) { return each.deliveryTime <= now; };
  std::vector<Notification> due;
  std::ranges::copy_if(pending_, std::back_inserter(due), isDue);
  // The |= keeps a change noted earlier when nothing falls due now.
  changed_ |= std::erase_if(pending_, isDue) > 0;
  return due;
}

void Notifications::Read() {
  const auto stored = ReadFile(path_);
  if (!stored) return;
  try {
    nlohmann::json::parse(*stored).get_to(pending_);
    for (Notification& each : pending_) each.id = ++lastId_;
  } catch (const nlohmann::json::exception&) {
    log::Warning("{} is damaged; the reminders in it are dropped", path_);
    // Besides emptying the list this marks a change, so the next Save writes over the damaged
    // file.
    CancelAll();
  }
}

void Notifications::Save() {
  if (!std::exchange(changed_, false) || path_.empty()) return;
  auto kept = nlohmann::json::array();
  std::ranges::copy_if(pending_, std::back_inserter(kept), &Notification::reschedule);
  // With the default handler, text that is not UTF-8 would make dump throw, and the destructor
  // calls this too.
  ReplaceFile(path_, kept.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace tarnwick
