/*
 * Plays one long session in order, from the start panel through the tutorial, the settings, the
 * hints, two losses and a skip, then back to the level list. Later steps rely on what earlier ones
 * left behind, such as the stored tutorial and the chosen language.
 */
#include "game/frontend/frontend_test.h"

namespace tarnwick {
namespace {

class JourneyTest : public FrontendTest {
 protected:
  // Six seconds pass before the load is awaited, so that the video has ended by then.
  void WatchVideo(const char* button) {
    pilot.Press(button);
    pilot.Pass(6);
    pilot.WaitForLoad();
  }

  void LoseLevelOne() {
    pilot.Pass(1);
    pilot.Drag(EnumObject::Test, "desk");
    pilot.WaitFor(
        "the loss", [] { return Manager().m_stateGame == StateGame::GameLose; }, 60);
  }
};

TEST_F(JourneyTest, FromFirstLaunchThroughALevelAndBackToTheListByPointerAlone) {
  EXPECT_EQ(TextAt("menu.start.play.label"), "Level 01");
  Press({"list"});
  EXPECT_EQ(Page(), "01/13");

  Press({"card", "tutorial", "tutorial"});
  // Two taps store nothing; the third completes the tutorial and stores 3.
  EXPECT_FALSE(Preferences::Get().HasKey("Tutorial"));
  Press({"tutorial"});
  EXPECT_EQ(Preferences::Get().GetInt("Tutorial"), 3);

  Press({"openPause", "openSettings", "openLanguage", "vietnamese", "confirm"});
  EXPECT_EQ(TextAt("hud.title.label"), "Màn 01");
  EXPECT_FALSE(IsOpen("popups.settings"));
  Press({"resume"});
  EXPECT_EQ(Manager().m_stateGame, StateGame::None);

  const std::string hint = "levelPopups.hint.page.scroll.notes.first.words";
  const std::string answer = "levelPopups.hint.page.scroll.notes.second.words";
  // Asking for the answer first opens nothing: the hint has to be watched before it.
  Press({"openHint", "watchAnswer"});
  EXPECT_FALSE(IsOpen(hint));
  WatchVideo("watchHint");
  EXPECT_TRUE(IsOpen(hint));
  EXPECT_FALSE(IsOpen(answer));
  WatchVideo("watchAnswer");
  EXPECT_TRUE(IsOpen(answer));
  EXPECT_NE(TextAt(answer).find("cửa sổ"), std::string::npos);
  Press({"close"});

  LoseLevelOne();
  EXPECT_TRUE(Heard(Clip::fall2));
  Press({"retry"});
  EXPECT_FALSE(IsOpen("levelPopups.tutorial"));
  LoseLevelOne();
  WatchVideo("skip");
  EXPECT_EQ(TextAt("hud.title.label"), "Màn 02");
  // levelNext counts from 0, so 1 means level 2.
  EXPECT_EQ(Root().m_UserData.levelNext, 1);

  Press({"openPause", "list"});
  EXPECT_FALSE(GameManager::THIS);
  EXPECT_TRUE(IsOpen("menu.levels"));
  EXPECT_FALSE(IsOpen("menu.start"));
}

}  // namespace
}  // namespace tarnwick
