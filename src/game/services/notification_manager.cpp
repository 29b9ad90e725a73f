/*
 * Plans reminders at start-up and hands them to the platform's notification service. Start sets up
 * callbacks and channels, then compares the stored time of the first launch with the clock. With
 * none stored it records one and plans from day 0; during the first day it leaves the existing
 * plan alone; later it cancels everything and plans again from the stored launch count. Both
 * planning paths end by repeating the schedule's last day, and all reminders pass through
 * SendNotification, which draws the text.
 */
#include <algorithm>
#include <climits>

#include "base/log.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/application.h"
#include "game/data/constants.h"
#include "game/services/local_time.h"
#include "game/services/notification_data.h"
#include "platform/notifications.h"
#include "platform/preferences.h"

namespace tarnwick {
namespace {

constexpr auto ChannelId = "game_channel0";
constexpr auto ReminderChannelId = "reminder_channel1";
constexpr auto NewsChannelId = "news_channel2";
/// Counts the first launch and every launch on a later day.
constexpr auto KEY_NOTIFICATION_DAY = "KEY_NOTIFICATION_DAY";
constexpr auto KEY_NOTIFICATION_DAY_FIRST = "KEY_NOTIFICATION_DAY_FIRST";

constexpr std::time_t kHour = std::time_t{60} * 60, kDay = 24 * kHour;
/// A first launch outside these hours is not followed up that day: it would be night.
constexpr int kEarliestHour = 4, kLatestHour = 20;
/// The repetitions of the last day begin a day or two after this one.
constexpr int kLastAuthoredDay = 8;
constexpr int kRepetitions = 15;

// SendNotification uses Draw(0, size) as an index, so `high` itself must stay out of the range.
int Draw(int low, int high) { return Application::Get().random.Range(low, high); }

void QueueEvent(const std::string& eventText) {
  log::Debug("Queueing event with text \"{}\"", eventText);
}

/// Also holds if the clock was set back within the month.
bool IsStillFirstDay(std::time_t first, std::time_t now) {
  const std::tm then = local_time::Split(first), today = local_time::Split(now);
  // Year, month and day are compared one by one, not as a date. A first launch on the 10th with
  // the clock set back to the 8th still holds, but 5 March against 20 February does not, since 5
  // is less than 20.
  return now - first < 2 * kDay && then.tm_year >= today.tm_year && then.tm_mon >= today.tm_mon &&
         then.tm_mday >= today.tm_mday;
}

}  // namespace

/// Lays out the reminders for the days ahead, afresh at each launch after the first day.
class NotificationManager : public Component {
 public:
  void Declare(Fields& f) override {
    std::string address;
    f.Required("notificationData", address);
    notificationData = Parse<NotificationData>(Assets::Get().Document(address));
  }

  void Start() override {
    // The Ref is tested at each delivery, so a callback that comes when the component is gone does
    // nothing.
    manager.onDelivered = [self = Ref(this)](const Notification& notification) {
      if (self) self->Run(OnDelivered(notification.id));
    };
    manager.onExpired = OnExpired;
    // ChannelId has to be registered before Push_Notification below schedules anything on it.
    manager.Initialize({{ChannelId, "Default Game Channel", "Generic notifications"},
                        {NewsChannelId, "News Channel", "News feed notifications"},
                        {ReminderChannelId, "Reminder Channel", "Reminder notifications"}},
                       local_time::Now());
    Push_Notification();
  }

  void Update() override { manager.Update(local_time::Now()); }

 private:
  const std::vector<NotificationDay>& Days() const {
    return notificationData.list_NotificationDays;
  }
  int DayCount() const { return static_cast<int>(Days().size()); }

  void Push_Notification() {
    const std::time_t now = local_time::Now();
    const int gap = Draw(1, 3);
    const auto first = local_time::FromIso8601(preferences.GetString(KEY_NOTIFICATION_DAY_FIRST));
    if (!first) return PushFirstLaunch(now, gap);
    if (!IsStillFirstDay(*first, now)) Push_Notif(now, gap);
  }

  void PushFirstLaunch(std::time_t now, int gap) {
    // Set before StartAfresh, whose Save then stores the date and the launch count together.
    preferences.SetString(KEY_NOTIFICATION_DAY_FIRST, local_time::ToIso8601(now));
    StartAfresh(1);
    const int hour = local_time::Split(now).tm_hour;
    // Only the hour is compared and both ends count: a launch at 20:59 passes, one at 3:59 does
    // not. The following days are planned either way.
    if (hour >= kEarliestHour && hour <= kLatestHour) {
      for (const auto& time : Days().front().list_Times) {
        SendNotification(time, now + time.timePush * kHour);
      }
    }
    PushDaysAfter(0, now, gap);
  }

  /// Each launch stands for one day of the schedule, however many have really passed.
  void Push_Notif(std::time_t now, int gap) {
    // The lower bound keeps a negative stored count from becoming a day index, and the upper one
    // keeps `launches + 1` from overflowing.
    const int launches = std::clamp(preferences.GetInt(KEY_NOTIFICATION_DAY), 0, INT_MAX - 1);
    StartAfresh(launches + 1);
    if (launches >= DayCount()) return RepeatLastDay(now, gap);
    PushDaysAfter(launches, now, gap);
  }

  // Must run before the new reminders are scheduled: CancelAll would remove them too, and without
  // it those of earlier launches would pile up.
  void StartAfresh(int launches) {
    preferences.SetInt(KEY_NOTIFICATION_DAY, launches);
    preferences.Save();
    manager.CancelAll();
  }

  void PushDaysAfter(int today, std::time_t now, int gap) {
    for (int day = today + 1; day < DayCount(); ++day) PushDay(Days()[day], now, day - today);
    // The offset counts from today, so the repetitions keep their place in the schedule as
    // launches add up: with a gap of 2 they begin 10 days ahead when today is 0, and 7 days ahead
    // when it is 3.
    RepeatLastDay(now, kLastAuthoredDay - today + gap);
  }

  void RepeatLastDay(std::time_t now, int fromOffset) {
    for (int i = 0; i < kRepetitions; ++i) PushDay(Days().back(), now, fromOffset + i);
  }

  void PushDay(const NotificationDay& day, std::time_t now, int offset) {
    for (const auto& time : day.list_Times) {
      // Draws 0 to 5 give the full hour and 6 to 9 half past, so about six reminders in ten come
      // on the hour.
      const int minute = Draw(0, 10) < 6 ? 0 : 30;
      SendNotification(time, local_time::DaysLaterAt(now, offset, time.timePush, minute));
    }
  }

  void SendNotification(const NotificationTime& time, std::time_t deliveryTime) {
    // NotificationTime::Declare has made sure that there is at least one body and as many titles,
    // so the range is not empty and one index fits both lists.
    const int index = Draw(0, static_cast<int>(time.list_StrInfor.size()));
    // A pointer to member, so that title and body are sure to be in the same language. A setting
    // other than 1 gives English.
    const auto text = preferences.GetInt(ObjectTag::LANGUAGE) == 1 ? &StringLanguagle::strVie
                                                                   : &StringLanguagle::strEng;
    const auto id = manager.Schedule({.title = time.list_Title[index].*text,
                                      .body = time.list_StrInfor[index].*text,
                                      .channel = ChannelId,
                                      .deliveryTime = deliveryTime,
                                      .badgeNumber = 1,
                                      .reschedule = true});
    if (!id) return;
    const std::tm at = local_time::Split(deliveryTime);
    QueueEvent(
        fmt::format("Queued event with ID \"{}\" at time {:02}:{:02}", *id, at.tm_hour, at.tm_min));
  }

  static Routine OnDelivered(int id) {
    co_await NextFrame();
    QueueEvent(fmt::format("Notification with ID \"{}\" shown in foreground.", id));
  }

  static void OnExpired(const Notification& notification) {
    QueueEvent(fmt::format("Notification with title \"{}\" expired and was not displayed.",
                           notification.title));
  }

  Notifications& manager = Notifications::Get();
  Preferences& preferences = Preferences::Get();
  NotificationData notificationData;
};

REGISTER(NotificationManager);

}  // namespace tarnwick
