/*
 * Checks which page the level list opens on, how buttons and drags turn it, and that a reused cell
 * does not show a stale picture. A page holds six cards, so the 74 levels fill 13 pages. The page
 * label is compared at once, but cards can be looked up only after the scroller has settled.
 */
#include "game/frontend/level_list.h"

#include "engine/ui/image.h"
#include "game/data/constants.h"
#include "game/frontend/frontend_test.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/level/level.h"

namespace tarnwick {
namespace {

class LevelListTest : public FrontendTest {
 protected:
  // Wait for a turn to end before calling this: while two pages are in view, the first in the map
  // need not be the one meant.
  static Object& Card(const std::string& place) {
    const auto& pages = At("menu.levels.scroller").Get<RecyclingList>()->visible();
    EXPECT_EQ(pages.size(), 1u);
    return *pages.begin()->second->Find(place + ".card");
  }

  // The drag is centred on x = 540 and a negative value moves left, towards later pages: -540
  // presses at 810 and releases at 270.
  void Swipe(float by) {
    Input::Get().Press({540 - by / 2, 860});
    Input::Get().Release({540 + by / 2, 860});
    pilot.Pass(0.7);
  }
};

TEST_F(LevelListTest, OpensOnThePageOfTheNextLevel) {
  // levelNext counts from 0, so 5 is still on page 5 / 6 + 1 = 1 and 6 opens page 2. Values past
  // the end stay on page 13.
  const std::pair<int, const char*> cases[] = {
      {0, "01/13"}, {5, "01/13"}, {6, "02/13"}, {74, "13/13"}, {5000, "13/13"}};
  Press({"list"});
  for (const auto& [levelNext, page] : cases) {
    ObjectPooling::MainMenu->uILevelManager->CurentLevel(levelNext);
    EXPECT_EQ(Page(), page) << levelNext;
  }
  pilot.Pass(0.6);
  EXPECT_EQ(Card("top.right").Find("badge.number")->Get<Text>()->Content(), "74");
  // Twelve full pages take 72 levels, which leaves two cards on the last page and its third place
  // empty.
  EXPECT_FALSE(Card("middle.left").IsShown());
}

TEST_F(LevelListTest, OpensOnThePageOfTheLevelJustLeftAndAtStartOnThatOfTheNextToPlay) {
  Preferences::Get().SetInt(ObjectTag::Tutorial, GameConstant::numStepTutorial);
  for (int level = 1; level <= 74; ++level) {
    const std::string page = fmt::format("{:02}/13", (level - 1) / 6 + 1);
    Root().m_UserData.levelNext = level - 1;
    ObjectPooling::MainMenu->uILevelManager->OpenUILevelUnlockAll();
    EXPECT_EQ(Page(), page) << "at start, with level " << level << " to play";

    ObjectPooling::MainMenu->Play(level - 1);
    pilot.WaitForLoad();
    ASSERT_EQ(static_cast<int>(Manager().levelCur->idLevel), level);
    // Level 1 gives 73, which belongs to page 13, so the list must follow the level just left and
    // not levelNext.
    Root().m_UserData.levelNext = 74 - level;  // on another page, mostly
    Press({"openPause", "list"});
    EXPECT_EQ(Page(), page) << "after leaving level " << level;
  }
}

TEST_F(LevelListTest, TurnsByButtonsAndSnapsToTheNearerPageAfterADrag) {
  // On the first page the previous button changes nothing.
  Press({"list", "previousPage"});
  // No time is passed here, so the next tap lands while the page is still moving.
  pilot.Press("nextPage");
  Press({"nextPage"});
  EXPECT_EQ(Page(), "02/13") << "a tap during the jump is ignored";

  Swipe(-500);
  EXPECT_EQ(Page(), "02/13");
  Swipe(-540);
  EXPECT_EQ(Page(), "03/13");

  pilot.Press("nextPage");
  // The drag catches the jump from page 3 early and it falls back there, so one step back gives
  // page 2.
  Swipe(40);
  Press({"previousPage"});
  EXPECT_EQ(Page(), "02/13") << "a drag that cuts a jump short leaves the buttons working";

  Press({"card"});
  EXPECT_FALSE(GameManager::THIS) << "that level is locked";
}

TEST_F(LevelListTest, AThumbnailThatArrivesLateIsNotShownOnAnotherLevel) {
  Press({"list"});
  auto& cell = *Card("top.left").GetInParents<Quillfern::UI::RowCellView>();
  const Image& thumbnail = *Card("top.left").Find("thumbnail")->Get<Image>();
  const Quillfern::UI::Data first{0, IDLEVEL::LV001, true}, locked{6, IDLEVEL::LV007, false};

  cell.SetData(&first);
  pilot.Frames(2);
  ASSERT_TRUE(thumbnail.enabled);
  cell.SetData(&first);
  // The cell is handed a locked level while the first thumbnail is still on its way; that picture
  // must not switch the image on when it arrives.
  cell.SetData(&locked);
  pilot.Frames(2);
  EXPECT_FALSE(thumbnail.enabled);
}

}  // namespace
}  // namespace tarnwick
