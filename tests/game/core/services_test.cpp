/*
 * Checks the services behind the levels: event delivery, sound, the pacing of interstitials and
 * the table of hints. The event tests listen with real components, the sound tests count what
 * reaches the speakers, and the pacing tests move the calendar instead of waiting. The pacing
 * checks build on each other within a test, because the time since the last interstitial and the
 * number of plays carry over from one call to the next.
 */
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/core/data_hint.h"
#include "game/core/event_dispatcher.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "support/room_test.h"

namespace tarnwick {
namespace {

using EventBusTest = RoomTest;

TEST_F(EventBusTest, APostRunsInOrderThoseWhoListenedWhenItBegan) {
  Room("");
  EventDispatcher& bus = EventDispatcher::Instance();
  std::string calls;
  // The mark is captured by value because the listener outlives this call, while calls is shared
  // by reference so that all marks land in one string.
  const auto listen = [&](Component& owner, char mark) {
    bus.RegisterListener(EventID::UseTool, owner, [&, mark](auto&) { calls += mark; });
  };
  // The owner is inactive from the start, and its marks are still expected: a listener does not
  // need an active object.
  Component& hidden = World::Get().Create("hidden").Add<Component>();
  hidden.object().SetActive(false);
  listen(hidden, 'a');
  // This listener adds another one in the middle of a post. The new one must wait for the next
  // post, so the first gives "aGlue" and the second "ab".
  bus.RegisterListener(EventID::UseTool, Root(), [&](const EventParam& tool) {
    calls += NameOf(std::get<EnumObject>(tool));
    listen(hidden, 'b');
  });

  PostEvent(EventID::HasTest);
  PostEvent(EventID::UseTool, EnumObject::Glue);
  EXPECT_EQ(std::exchange(calls, ""), "aGlue");
  // It has to go before the post without a tool, as std::get throws when the event carries no
  // EnumObject.
  bus.RemoveListener(EventID::UseTool, Root());
  PostEvent(EventID::UseTool);
  EXPECT_EQ(std::exchange(calls, ""), "ab");
  Room("");
  PostEvent(EventID::UseTool);
  EXPECT_EQ(calls, "") << "listeners last for one level";
}

using SoundTest = GameTest;

TEST_F(SoundTest, AFullPoolDropsEffectsAndTheSettingSilencesThem) {
  pilot.WaitForLoad();
  std::vector<float> volumes;
  Speakers::Get().onPlay = [&](const AudioSource& source) { volumes.push_back(source.volume); };
  // Twenty sounds are asked for in one frame and eight are played. The other twelve are dropped,
  // not queued, or they would turn up in the next check.
  for (int i = 0; i < 20; ++i) PlaySoundFX(Clip::win);
  EXPECT_EQ(std::exchange(volumes, {}), std::vector(8, 1.f));

  // The pause lets the eight speakers finish. With the setting at 0 the effect still plays, but at
  // volume 0.
  pilot.Pass(6);
  Preferences::Get().SetInt("SOUND", 0);
  PlaySoundFX(Clip::win);
  EXPECT_EQ(volumes, std::vector{0.f});
}

TEST_F(SoundTest, TheMusicRestartsOnlyOnceItHasBegunToFade) {
  pilot.WaitForLoad();
  SoundManager& sound = *ObjectPooling::SoundManager;
  // Forgets the start of the music, so only restarts are counted from here on.
  heard.clear();
  sound.PlaySoundBG();
  EXPECT_TRUE(heard.empty());
  // The volume falls by 2 a second: 0.6 is left after 0.2 s, and after 1 s it is held at 0. Either
  // way the next call restarts the music at full volume, which makes two restarts.
  for (const double faded : {0.2, 1.0}) {
    sound.FadeSoundBg();
    pilot.Pass(faded);
    EXPECT_NEAR(sound.bgSound->volume, std::max(0.0, 1 - 2 * faded), 0.05);
    sound.PlaySoundBG();
    pilot.Pass(1);
    EXPECT_EQ(sound.bgSound->volume, 1);
  }
  EXPECT_EQ(heard.size(), 2u);
}

class PacingTest : public GameTest {
 protected:
  /// Whether an interstitial follows a level that took that long.
  bool Interrupts(int level, double seconds) {
    // The section time is reset before the calendar moves, so the seconds passed in become the
    // length of this level.
    Root().levelCur = level;
    Root().InvokeLevelSpace();
    Root().ResetLevelSectionTime();
    return Interrupts(TypeInterstitial::GameLose, seconds);
  }
  /// Whether an interstitial comes that many seconds later in the same level.
  bool Interrupts(TypeInterstitial type, double seconds) {
    // Moving the calendar makes a long level cost no frames.
    Clock::Get().calendar += seconds;
    Root().CheckAndShowAdsInterstitialAd(type);
    pilot.Pass(0.5);
    if (!HouseAds::Get().CoversScreen()) return false;
    // The interstitial is closed before returning, so that the next call begins with an uncovered
    // screen.
    pilot.Pass(6);
    pilot.Press("close");
    pilot.Pass(1);
    return true;
  }
};

TEST_F(PacingTest, AnInterstitialFollowsALongLevelOrEnoughPlaysButNeverTheFirstLevels) {
  session.platform.device.isInternetReachable = [] { return true; };
  pilot.WaitForLoad();
  pilot.Pass(3);
  // Level 2 is spared even after 500 s. At level 5 the limit lies between 44.5 s and 45.5 s, and
  // below it the third play brings one. At level 20 the second play is enough.
  EXPECT_FALSE(Interrupts(2, 500));
  EXPECT_TRUE(Interrupts(5, 45.5));
  EXPECT_FALSE(Interrupts(5, 44.5));
  EXPECT_FALSE(Interrupts(5, 1));
  EXPECT_TRUE(Interrupts(5, 1));
  EXPECT_FALSE(Interrupts(20, 40));
  EXPECT_TRUE(Interrupts(20, 1));
}

TEST_F(PacingTest, TwoInterstitialsAreNeverCloserThanTheTiersSeconds) {
  session.platform.device.isInternetReachable = [] { return true; };
  pilot.WaitForLoad();
  pilot.Pass(3);
  EXPECT_TRUE(Interrupts(5, 70)) << "a long level";
  EXPECT_FALSE(Interrupts(TypeInterstitial::Home, 2)) << "on the way to the level list";
  EXPECT_FALSE(Interrupts(5, 2));
  EXPECT_FALSE(Interrupts(5, 2)) << "enough plays, but too soon after the last one";
  // At 35 s this level is too short to count as long by itself, so it is the number of plays that
  // brings the interstitial.
  EXPECT_TRUE(Interrupts(5, 35)) << "the plays still count once the tier's seconds have passed";
}

TEST_F(PacingTest, PlaysKeepCountingWhileNoInterstitialIsLoaded) {
  session.platform.device.isInternetReachable = [] { return true; };
  HouseAds::Get().trouble.failToLoad = true;
  pilot.WaitForLoad();
  pilot.Pass(3);
  // None can be shown during these three plays, yet they must be remembered. The first play after
  // the trouble ends requests a new one, and the next shows it.
  for (int play = 0; play < 3; ++play) EXPECT_FALSE(Interrupts(5, 1));
  HouseAds::Get().trouble.failToLoad = false;
  EXPECT_FALSE(Interrupts(5, 1)) << "this one only asks for another";
  EXPECT_TRUE(Interrupts(5, 1));
}

TEST(DataHintTest, ARowIsAppendedWithoutItsOuterQuotes) {
  DataHint table;
  // The numbers are the columns of the hint and of the full answer. One outer pair of quotes is
  // removed, so a field of just two quotes becomes empty and the quotes around boo remain.
  table.AssignOrAddNewData({"12", "\"\"", "\"Say \"boo\" twice\""}, 2, 1);
  // Column 2 lies past the end of this row. The exception must leave the table as it was, with one
  // entry.
  EXPECT_THROW(table.AssignOrAddNewData({"13", "short"}, 1, 2), std::out_of_range);
  ASSERT_EQ(table.listHints.size(), 1u);
  EXPECT_EQ(table.listHints[0].idLevel, IDLEVEL::LV012);
  EXPECT_EQ(table.listHints[0].hintString.strHint, "Say \"boo\" twice");
  EXPECT_EQ(table.listHints[0].hintString.strFullAnswer, "");
}

}  // namespace
}  // namespace tarnwick
