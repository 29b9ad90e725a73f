/*
 * Tests rewarded videos, interstitials and the banner with and without a network. The fixture asks
 * for ads through the game's own controller, steers the provider through the session's platform,
 * and moves the game on with pilot, which passes frames or seconds and presses buttons by name.
 * The device counts as offline until GoOnline is called. Rewards and views are judged by counting
 * analytics events.
 */
#include "game/services/ads_controller.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/level/game_manager.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

using Screen = HouseAds::Screen;

class AdsControllerTest : public GameTest {
 protected:
  static AdsController& Controller() { return *ObjectPooling::AdsController; }
  // Goes by takesInput, since a hidden group stays among the components. A name that is not there
  // throws instead of answering false, so a misspelt one cannot satisfy an EXPECT_FALSE.
  static bool Shows(const std::string& name) {
    for (const Component* component : World::Get().components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component);
      if (group && group->object().name == name) return group->takesInput;
    }
    throw PilotError("there is no " + name);
  }
  void GoOnline() {
    session.platform.device.isInternetReachable = [] { return true; };
  }
  void AskToSkip() {
    Controller().ShowRewardedAd(TypeAds::SkipLevel);
    pilot.Frames(1);
  }
  // Counts whatever the log still holds, so events from earlier steps of the same test are
  // included.
  auto Events(const std::string& name) {
    return std::ranges::count(session.platform.analytics.recent(), name);
  }

  HouseAds& ads = session.platform.ads;
};

TEST_F(AdsControllerTest, OfflineASkipPaysAfterTheCountdownAndNotIfClosedBefore) {
  pilot.EnterLevel(1);
  AskToSkip();
  // Asking again while the card is up must not count as a second video; one event is expected
  // below.
  AskToSkip();
  // Just short of the countdown, which the second half of the test sees end within 5.1 seconds.
  // Closing here must pay nothing.
  pilot.Pass(4.8);
  pilot.Press("close");
  pilot.Pass(1);
  EXPECT_EQ(Root().levelCur, 0);
  EXPECT_EQ(Events("VIDEO_REWARD_SKIPLEVEL"), 1);

  Root().sumLevel = 1;  // So that the skip loads no other level.
  AskToSkip();
  pilot.WaitFor(
      "the card to go", [&] { return !ads.CoversScreen(); }, 5.1);
  // The reward comes one frame after the card goes, not in the same frame.
  EXPECT_EQ(Events("SKIP_LEVEL_001"), 0);
  pilot.Frames(1);
  EXPECT_EQ(Events("SKIP_LEVEL_001"), 1);
  EXPECT_EQ(Controller().currentTypeAds, TypeAds::None);
}

TEST_F(AdsControllerTest, ARewardForALevelThatIsGoneIsDropped) {
  pilot.EnterLevel(1);
  AskToSkip();
  // Replaces the level while the card is still counting. The 6 seconds that follow outlast the
  // countdown, so a reward that was not dropped would show up as an event.
  LoadCurrentLevel();
  pilot.Pass(6);
  ASSERT_TRUE(GameManager::THIS) << "the same level, loaded anew";
  EXPECT_FALSE(ads.CoversScreen());
  EXPECT_EQ(Events("SKIP_LEVEL_001"), 0);
}

TEST_F(AdsControllerTest, WithNoVideoANoticeSaysWhyAndNoOverlayIsLeft) {
  ads.trouble.failToLoad = true;
  pilot.EnterLevel(1);
  AskToSkip();
  EXPECT_TRUE(Shows("noInternet"));
  EXPECT_FALSE(Shows("loadingAds"));

  GoOnline();
  AskToSkip();
  // With the frame inside AskToSkip this makes 149 frames of waiting. Two more make 151, by which
  // time the wait has to be given up.
  pilot.Frames(148);
  EXPECT_TRUE(Shows("loadingAds"));
  pilot.Frames(2);
  EXPECT_FALSE(Shows("loadingAds"));
  EXPECT_TRUE(Shows("noVideo"));
}

TEST_F(AdsControllerTest, AVideoIsWaitedForEvenBeforeTheProviderIsReady) {
  GoOnline();
  // Getting ready and loading take 2 seconds together, so the 3 seconds passed below are enough
  // for a video that was asked for at the start.
  ads.trouble = {.initializeSeconds = 1.5, .loadSeconds = 0.5};
  pilot.EnterLevel(1);
  Controller().ShowBanner();
  EXPECT_TRUE(ads.units().empty());
  AskToSkip();
  EXPECT_TRUE(Shows("loadingAds"));
  pilot.Pass(3);
  EXPECT_EQ(ads.screen(), Screen::Rewarded);
  EXPECT_FALSE(Shows("loadingAds") || Shows("noVideo"));
  EXPECT_EQ(Events("VIDEO_REWARD_SKIPLEVEL"), 1);
  EXPECT_TRUE(ads.ShowsBanner());
}

TEST_F(AdsControllerTest, AnInterstitialNeedsANetworkHoldsTheGameAndIsReplaced) {
  pilot.EnterLevel(1);
  Controller().ShowInterstitial(TypeInterstitial::NewGame);
  EXPECT_FALSE(ads.CoversScreen());

  GoOnline();
  Controller().ShowInterstitial(TypeInterstitial::NewGame);
  // Loading a level under the ad must not set the game clock going again: 10 seconds pass below,
  // and game time may move by less than 0.1.
  LoadCurrentLevel();
  pilot.Frames(1);
  const double before = Clock::Get().time;
  pilot.Pass(10);
  EXPECT_LT(Clock::Get().time - before, 0.1);
  pilot.Press("close");
  pilot.Frames(3);
  EXPECT_EQ(Clock::Get().timeScale, 1);
  EXPECT_TRUE(Controller().IsInterstitialLoaded());
  EXPECT_EQ(Events("INTERSTITIAL_ADS"), 1);
}

TEST_F(AdsControllerTest, TheBackKeyDoesNotReachThePopupBehindACard) {
  pilot.EnterLevel(1);
  Manager().Button_ViewHint();
  Controller().ShowRewardedAd(TypeAds::HintVideo);
  Input::Get().SetKey(Input::Key::Back, true);
  pilot.Pass(1);
  EXPECT_TRUE(Shows("hint"));
}

TEST_F(AdsControllerTest, EveryTipFitsItsCardAndTheBannerInBothLanguages) {
  pilot.EnterLevel(1);
  for (int turn = 0; turn < 10; ++turn) {
    // Turns 0 to 4 run in English and 5 to 9 in Vietnamese.
    Texts::Get().language = turn < 5 ? Language::English : Language::Vietnamese;
    Clock::Get().realTime += 60;
    AskToSkip();
    for (const Component* component : World::Get().components()) {
      const auto* text = dynamic_cast<const Text*>(component);
      // The null test has to come first, as most components are not texts; texts that are not live
      // are let through unmeasured.
      EXPECT_TRUE(!text || !text->IsLive() || text->Fits()) << text->Content();
    }
    pilot.Press("close");
  }
}

TEST_F(AdsControllerTest, TheBannerStaysAwayForTheTutorial) {
  pilot.WaitForLoad();
  pilot.Frames(2);
  EXPECT_TRUE(ads.ShowsBanner());
  pilot.Press("play");
  pilot.WaitForLoad();
  pilot.Pass(1);
  EXPECT_FALSE(ads.ShowsBanner());
  ObjectPooling::ShowBanner();
  EXPECT_TRUE(ads.ShowsBanner());
}

}  // namespace
}  // namespace tarnwick
