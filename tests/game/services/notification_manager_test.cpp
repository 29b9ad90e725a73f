/*
 * Launches the notification manager at chosen calendar times and checks the reminders left pending
 * and the values stored. LaunchAt is one whole run of the manager, while the sealed platform and
 * its preferences live through the test, so a later launch finds what an earlier one saved. The
 * stored first date and day counter decide where in the schedule a launch stands.
 */
#include <climits>

#include "engine/core/clock.h"
#include "engine/core/enum.h"
#include "game/services/local_time.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

constexpr auto kCounter = "KEY_NOTIFICATION_DAY";
constexpr auto kFirst = "KEY_NOTIFICATION_DAY_FIRST";

class NotificationManagerTest : public EngineTest {
 protected:
  void LaunchAt(const std::string& when) {
    Clock::Get().calendar = static_cast<double>(local_time::FromIso8601(when).value());
    Object& manager = Spawn("NotificationManager: notifications");
    Frames(1);
    // The manager is gone before the next launch, so nothing but the platform carries over.
    manager.Destroy();
    Frames(1);
  }
  const std::vector<Notification>& Pending() const { return platform.notifications.pending(); }
  /// Down to the hour: the minute is drawn.
  std::string HourOf(size_t index) const {
    return local_time::ToIso8601(Pending().at(index).deliveryTime).substr(0, 13);
  }

  // Has to be declared before preferences, which refers to a member of it.
  Platform platform = Platform::Sealed();
  Preferences& preferences = platform.preferences;
};

TEST_F(NotificationManagerTest, TheFirstDayIsFollowedUpOnlyInWakingHours) {
  // The first reminder comes two hours after the launch if that falls in the hours from 6 to 22. A
  // launch at 03:59 would give 05:59 and one at 21:00 would give 23:00, so both wait for 17:00 the
  // next day.
  const std::pair<std::string, std::string> cases[] = {
      {"2027-01-30T03:59:00", "2027-01-31T17"},
      {"2027-01-30T04:00:00", "2027-01-30T06"},
      {"2027-01-30T20:59:00", "2027-01-30T22"},
      {"2027-01-30T21:00:00", "2027-01-31T17"},
  };
  for (const auto& [launch, firstReminder] : cases) {
    preferences.SetString(kFirst, "");
    LaunchAt(launch);
    EXPECT_EQ(HourOf(0), firstReminder);
    EXPECT_TRUE(IsOneOf(HourOf(Pending().size() - 1), "2027-02-22T18", "2027-02-23T18"));
  }
}

TEST_F(NotificationManagerTest, EachLaunchAfterTheFirstDayMovesTheScheduleOnByADay) {
  LaunchAt("2027-03-07T10:00:00");
  // Nine dated reminders and 15 repetitions. The next day's launch leaves seven dated ones, so the
  // first two belong to the first day and index 2 is where day two begins.
  ASSERT_EQ(Pending().size(), 9u + 15);
  const Notification dayTwo = Pending()[2];
  LaunchAt("2027-03-07T11:00:00");
  LaunchAt("2027-03-05T11:00:00");  // The clock was set back.
  EXPECT_EQ(Pending()[2].id, dayTwo.id);
  // Launches on the first day, or before it, keep the counter at 1. The two on 8 March raise it to
  // 2 and then 3, although they share a day.
  EXPECT_EQ(preferences.GetInt(kCounter), 1);

  LaunchAt("2027-03-08T09:00:00");
  EXPECT_EQ(Pending().size(), 7u + 15);
  EXPECT_EQ(Pending()[0].title, dayTwo.title);
  EXPECT_EQ(HourOf(0), "2027-03-09T18");
  EXPECT_TRUE(IsOneOf(HourOf(7), "2027-03-16T18", "2027-03-17T18"));

  preferences.SetInt("LANGUAGE", 1);
  LaunchAt("2027-03-08T10:00:00");
  EXPECT_EQ(Pending()[0].title, "Hôm nay dọn nhà");
  EXPECT_EQ(preferences.GetInt(kCounter), 3);
}

TEST_F(NotificationManagerTest, PastTheLastDayOnlyItsRepetitionsRemain) {
  preferences.SetString(kFirst, "2026-01-01T00:00:00");
  // INT_MAX makes sure that counting one more launch does not overflow into an early day.
  for (const int launches : {9, INT_MAX}) {
    preferences.SetInt(kCounter, launches);
    LaunchAt("2027-03-08T09:00:00");
    EXPECT_EQ(Pending().size(), 15u);
    EXPECT_TRUE(IsOneOf(HourOf(0), "2027-03-09T18", "2027-03-10T18"));
  }
}

TEST_F(NotificationManagerTest, AnUnreadableFirstDateCountsAsAFirstLaunch) {
  // The three are a different format, a day that does not exist, and a good date with a character
  // too many.
  for (const char* stored : {"3/7/2027 10:00 AM", "2027-02-30T10:00:00", "2027-03-01T10:00:00x"}) {
    preferences.SetString(kFirst, stored);
    preferences.SetInt(kCounter, 5);
    LaunchAt("2027-03-07T10:00:00");
    EXPECT_EQ(preferences.GetString(kFirst), "2027-03-07T10:00:00") << stored;
    EXPECT_EQ(preferences.GetInt(kCounter), 1);
  }
}

}  // namespace
}  // namespace tarnwick
