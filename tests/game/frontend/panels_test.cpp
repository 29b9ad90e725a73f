/*
 * Walks through the popups and checks what closes them, what state the game is in afterwards and
 * what gets stored. Popups can lie on top of one another, and the back key and the close buttons
 * take them off from the top. The fixture's Press lets time pass after a tap, while pilot.Press is
 * used where the next step must come before an animation has ended.
 */
#include "engine/core/application.h"
#include "engine/ui/scroll_area.h"
#include "game/core/data_hint.h"
#include "game/core/sound_manager.h"
#include "game/frontend/frontend_test.h"
#include "game/frontend/popups.h"
#include "game/services/settings.h"
#include "platform/links.h"

namespace tarnwick {
namespace {

using PanelsTest = FrontendTest;

TEST_F(PanelsTest, TheBackKeyOffersToQuitOnlyOnTheLevelList) {
  // On the start panel the back key does nothing.
  HoldBackKey();
  EXPECT_FALSE(IsOpen("popups.quitGame"));
  Press({"list"});
  HoldBackKey();
  Press({"stay"});
  EXPECT_FALSE(Application::Get().quitRequested);
  HoldBackKey();
  Press({"leave"});
  EXPECT_TRUE(Application::Get().quitRequested);
}

TEST_F(PanelsTest, AHeldBackKeyClosesPopupsOneAfterAnother) {
  pilot.EnterLevel(1);
  Press({"openPause", "openSettings"});
  // A short press takes off just the settings, so the pause popup below still holds the game.
  HoldBackKey();
  EXPECT_FALSE(IsOpen("popups.settings"));
  EXPECT_EQ(Manager().m_stateGame, StateGame::Pause);

  Press({"openSettings"});
  // Held for a second, the key closes the settings and then the pause popup, but it stops there
  // and does not go on to offer quitting.
  HoldBackKey(1);
  EXPECT_FALSE(IsOpen("levelPopups.pause"));
  EXPECT_FALSE(IsOpen("popups.quitGame"));
  EXPECT_EQ(Manager().m_stateGame, StateGame::None);
}

TEST_F(PanelsTest, APopupUnloadedWithItsLevelLeavesTheStack) {
  pilot.EnterLevel(1);
  Press({"openHint"});
  // The level is left with its hint still open. If the stack kept that popup, the next back key
  // would be spent on it instead of offering to quit.
  Manager().popupPause->BackToMenu();
  pilot.Pass(1);
  HoldBackKey();
  EXPECT_TRUE(IsOpen("popups.quitGame"));
}

TEST_F(PanelsTest, ClosingAPopupLeavesASearchAndAnEndingAlone) {
  pilot.EnterLevel(1);
  pilot.Pass(1.5);
  // Pausing must not overwrite a running search, or resuming would put the game back to None and
  // the search would be lost.
  Manager().m_stateGame = StateGame::Finding;
  pilot.Press("openPause");
  pilot.Press("resume");
  EXPECT_EQ(Manager().m_stateGame, StateGame::Finding);

  pilot.Press("openHint");
  // The level is lost while the hint is open, so closing the hint must not turn GameLose back into
  // play.
  Manager().OpenFailGame();
  Press({"close"});
  EXPECT_EQ(Manager().m_stateGame, StateGame::GameLose);
  Press({"retry"});
  EXPECT_FALSE(Manager().IsOver());
}

TEST_F(PanelsTest, TheHintKeepsWhereItWasScrolledUntilTheLevelStartsAgain) {
  auto table = std::make_shared<DataHint>(DataHint{LanguageHint::Eng, {{}}});
  for (int i = 0; i < 200; ++i) table->listHints[0].hintString.strFullAnswer += "word ";
  Root().m_DataHint = table;
  pilot.EnterLevel(1);
  ScrollArea& scroll = *At("levelPopups.hint.page.scroll").Get<ScrollArea>();
  Press({"openHint"});
  EXPECT_EQ(scroll.Offset().y, 0);
  // A normalized position of 0 is the bottom of the text, where the offset is at its largest.
  scroll.SetNormalizedPosition({0, 0});
  const float bottom = scroll.Offset().y;
  ASSERT_GT(bottom, 0) << "the answer is long enough to scroll";

  Press({"close", "openHint"});
  EXPECT_EQ(scroll.Offset().y, bottom);
  Press({"close", "openPause", "retry", "openHint"});
  // The scroll area is looked up afresh, because retry starts the level again and the earlier
  // reference belongs to the level before it.
  EXPECT_EQ(At("levelPopups.hint.page.scroll").Get<ScrollArea>()->Offset().y, 0);
}

TEST_F(PanelsTest, AnItemHandedOverBehindAPopupArrivesWhenItCloses) {
  pilot.EnterLevel(1);
  Press({"openHint", "watchHint"});
  HoldBackKey();
  pilot.Pass(6);
  EXPECT_TRUE(IsOpen("levelPopups.hint")) << "the back key does not reach behind a video";

  // The hint is still open, so the item waits and its popup shows once the hint is closed. The bar
  // then holds two items, the test and the egg shell.
  Manager().PopupPickup(EnumObject::EggShell);
  EXPECT_FALSE(IsOpen("levelPopups.pickup"));
  Press({"close", "ok"});
  EXPECT_EQ(Manager().listDragObjects.size(), 2u);
  EXPECT_EQ(Manager().m_stateGame, StateGame::None);
}

TEST_F(PanelsTest, AnItemThatCompletesASetNeedsOneTapAndPlayWaitsForTheBounce) {
  pilot.EnterLevel(1);
  pilot.Pass(1.5);
  // The third piece completes the set, yet it must take the same single tap as the first two.
  for (int i = 0; i < 3; ++i) {
    Manager().PopupPickup(EnumObject::CardBoard);
    pilot.Press("ok");
    ASSERT_TRUE(IsOpen("levelPopups.pickup")) << "the button works only once the popup has opened";
    pilot.Pass(0.2);
    pilot.Press("ok");
    // The tap has been accepted, but the game stays paused until the closing animation is over,
    // within 0.2 seconds.
    EXPECT_EQ(Manager().m_stateGame, StateGame::Pause);
    pilot.Pass(0.2);
    EXPECT_FALSE(IsOpen("levelPopups.pickup"));
    EXPECT_EQ(Manager().m_stateGame, StateGame::None);
  }
}

TEST_F(PanelsTest, RatingFromThePausePopupOpensItsLinkAndThenResumeResumes) {
  pilot.EnterLevel(1);
  // Four stars lead to the mail address and five to the store page. The stored RateShow does not
  // keep the popup from being opened again from the settings.
  Press({"openPause", "openSettings", "openRate", "star4", "toMail"});
  EXPECT_EQ(Links::Get().lastOpened(), Settings::Read().FeedbackMail());
  EXPECT_TRUE(Preferences::Get().HasKey("RateShow"));
  Press({"openSettings", "openRate", "star5", "toStore", "resume"});
  EXPECT_EQ(Links::Get().lastOpened(), Settings::Read().StorePage());
  EXPECT_FALSE(IsOpen("levelPopups.pause"));
  EXPECT_EQ(Manager().m_stateGame, StateGame::None);
}

TEST_F(PanelsTest, SwitchesAreStoredAtOnceButALanguageOnlyWhenConfirmed) {
  Press({"openSettings"});
  for (const char* which : {"music", "sound"}) {
    // The record is cleared before each switch, so the tap sound has to come from this press, even
    // from the one that turns sound off.
    heard.clear();
    Press({which});
    EXPECT_TRUE(Heard(Clip::UI_Tap)) << which << " taps";
  }
  Press({"sound"});
  // The default of -1 tells a value that was never stored from a stored 0. Music was switched once
  // and is off; sound was switched twice and is on again.
  EXPECT_EQ(Preferences::Get().GetInt("MUSIC", -1), 0);
  EXPECT_EQ(Preferences::Get().GetInt("SOUND", -1), 1);
  EXPECT_EQ(ObjectPooling::SoundManager->bgSound->volume, 0);

  // The popup is closed without confirming, so the choice is dropped and the tick is back on
  // English.
  Press({"openLanguage", "vietnamese", "close", "openSettings", "openLanguage"});
  EXPECT_EQ(Texts::Get().language, Language::English);
  EXPECT_TRUE(At("popups.language.page.english.tick").IsShown());
}

TEST_F(PanelsTest, AfterTheLastLevelComesTheTrophyAndThenTheList) {
  // With one level in total, level 1 is the last, and the list has a single page.
  Root().sumLevel = 1;
  pilot.EnterLevel(1);
  pilot.Pass(1.5);
  Manager().OpenWinGame();
  Press({"next"});
  EXPECT_TRUE(IsOpen("levelPopups.end"));
  Press({"list"});
  EXPECT_FALSE(GameManager::THIS);
  EXPECT_EQ(Page(), "01/01");
}

}  // namespace
}  // namespace tarnwick
