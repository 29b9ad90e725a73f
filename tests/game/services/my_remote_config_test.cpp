/*
 * Checks when an interstitial is due and how fetched lists replace the built-in ones. The canned
 * service must hold its answer before the launch, since the launch is what reads it; after that,
 * Tier and IsDue question the running game's config. Both set the current level on the shared Root
 * as they ask.
 */
#include "game/services/my_remote_config.h"

#include <limits>

#include "game/core/object_pooling.h"
#include "game/services/analytics_log_event.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

using Fetched = RemoteConfig::Fetched;
using List = std::vector<int>;

class MyRemoteConfigTest : public GameTest {
 protected:
  void LaunchWith(RemoteConfig::Values values) {
    service.answer = {Fetched::Success, std::move(values)};
    Launch();
  }
  void Launch() {
    pilot.WaitForLoad();
    pilot.Frames(3);
  }
  static int Tier(int levelIndex) {
    Root().levelCur = levelIndex;
    return ObjectPooling::RemoteConfig->LevelSpace();
  }
  // The default gap is the largest int, so the time since the last interstitial stands in the way
  // only in calls that pass it.
  static bool IsDue(int levelIndex, int seconds, int plays,
                    int sinceInterstitial = std::numeric_limits<int>::max()) {
    return ObjectPooling::RemoteConfig->EnoughContidionToShowAds(Tier(levelIndex), seconds, plays,
                                                                 sinceInterstitial);
  }

  // A cast to a reference throws if the service is not the canned one, so the fixture cannot run
  // against another.
  CannedRemoteConfig& service = dynamic_cast<CannedRemoteConfig&>(RemoteConfig::Get());
};

// An empty text is a valid empty list, while a malformed one gives no list at all. The last text
// is refused because it does not fit an int.
TEST(ParseStringToList, TakesIntegersAndNothingElse) {
  EXPECT_EQ(MyRemoteConfig::ParseStringToList("3, 15,-35 "), (List{3, 15, -35}));
  EXPECT_EQ(MyRemoteConfig::ParseStringToList(""), List{});
  for (const char* text : {"3,", ",3", "3,,4", "3.5", "3;4", "three", " ", "99999999999"}) {
    EXPECT_FALSE(MyRemoteConfig::ParseStringToList(text)) << text;
  }
}

TEST_F(MyRemoteConfigTest, TheDefaultsOutlastAFailedFetch) {
  service.answer = {.status = Fetched::Error, .error = "status 500"};
  Launch();
  EXPECT_TRUE(logged.Warning("status 500"));
  EXPECT_FALSE(Root().isLoadedRemoteConfig);
  EXPECT_EQ((List{Tier(0), Tier(14), Tier(15), Tier(73), Tier(200)}), (List{0, 0, 1, 3, 5}));
  // At index 2 nothing is ever enough. From index 3 either 45 seconds or 3 plays will do, and at
  // index 15, one tier up, 2 plays. On top of that, the last interstitial must be at least 45
  // seconds back.
  EXPECT_FALSE(IsDue(2, 999, 999));
  EXPECT_FALSE(IsDue(3, 44, 2));
  EXPECT_TRUE(IsDue(3, 45, 1));
  EXPECT_TRUE(IsDue(3, 0, 3));
  EXPECT_TRUE(IsDue(15, 0, 2));
  EXPECT_FALSE(IsDue(3, 0, 3, 44)) << "too soon after the last one";
  EXPECT_TRUE(IsDue(3, 0, 3, 45));
}

TEST_F(MyRemoteConfigTest, ATierPastTheEndOfAListReadsItsLastEntry) {
  LaunchWith({{"AdSetting_level", "5"}, {"AdSetting_play", "9, 7"}});
  EXPECT_TRUE(Root().isLoadedRemoteConfig);
  EXPECT_EQ(Tier(5), 5);
  // Tier 5 lies beyond the two play entries, so the last one, 7, applies: 6 plays are too few and
  // 7 are enough.
  EXPECT_FALSE(IsDue(5, 59, 6));
  EXPECT_TRUE(IsDue(5, 0, 7));
}

TEST_F(MyRemoteConfigTest, AnEmptyListIsNeverDue) {
  LaunchWith({{"AdSetting_play", ""}, {"AdSetting_time_normal", ""}});
  EXPECT_FALSE(IsDue(10, 999, 999));
  EXPECT_EQ(Tier(500), 0);
}

TEST_F(MyRemoteConfigTest, OneBadValueLeavesAllThreeListsAlone) {
  LaunchWith({{"AdSetting_level", "0"}, {"AdSetting_play", "often"}});
  EXPECT_TRUE(logged.Warning("AdSetting_play"));
  EXPECT_FALSE(Root().isLoadedRemoteConfig);
  // The level list was readable but is dropped along with the bad one, so index 2 is still not
  // due.
  EXPECT_FALSE(IsDue(2, 999, 999));
  EXPECT_TRUE(IsDue(3, 0, 3));
}

TEST_F(MyRemoteConfigTest, WithoutTheServiceNothingIsDueAndNoEventIsKept) {
  service.available = false;
  Launch();
  EXPECT_TRUE(logged.Error("dependencies are not resolved"));
  EXPECT_FALSE(IsDue(10, 999, 999));
  ObjectPooling::AnalyticsLogEvent->LogEventWithString("PLAY_LEVEL_001");
  EXPECT_TRUE(session.platform.analytics.recent().empty());
}

}  // namespace
}  // namespace tarnwick
