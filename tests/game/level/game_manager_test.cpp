/*
 * Runs whole rounds in small rooms and checks the order and timing of the opening, the search, the
 * ending, the items and the camera. Play takes a script of actions, waits and expectations that
 * are carried out from left to right, so its waits add up. Room starts the level afresh, but the
 * analytics events go on counting through a test. A round runs from a chosen case through a search
 * to a win or a loss, and an item or a search that comes up during a pause is kept until play goes
 * on.
 */
#include "engine/draw/camera.h"
#include "game/core/object_pooling.h"
#include "game/player/player_controller.h"
#include "support/room_test.h"

namespace tarnwick {
namespace {

class GameManagerTest : public RoomTest {
 protected:
  void Press(const std::string& button) {
    pilot.Press(button);
    pilot.Pass(0.3);
  }
  void Give(EnumObject item) {
    Manager().PopupPickup(item);
    pilot.TakeItems();
  }
  auto Events(const std::string& name) {
    return std::ranges::count(session.platform.analytics.recent(), name);
  }
};

TEST_F(GameManagerTest, TheMainRoadKeepsItsTimes) {
  const std::string desk = "desk: {prefab: Desk, at: [2, -1], Desk: {iDListStep: L1}}";
  // The last argument is Mum's final action at the desk. Both runs use the same case row, marked
  // Win, yet FoundTest ends in a loss, so it is her action that decides.
  const auto script = [](const std::string& end) {
    return "{steps: {S1: [[-7, -2], [MoveFront], S2], S2: [desk.search, [FindStand, " + end +
           "]]}, listCase: [[L1, Win, None, [S1, S2]]]}";
  };
  // Waits come in pairs that close in on a moment: at 0.9 seconds the girl is still hiding the
  // test, at 1.1 she waits and the search has begun. A change to one duration shifts the checks
  // after it.
  const std::string search = R"(
    drop Test desk; heard tink; lacks Test; blocked; case L1; girl at -0.1 -1.5;
    wait 0.9; girl is MoveToHide; game is None; wait 0.2; girl is Wait; game is Finding;
    wait 1.8; mama is MoveFront; heard Hey; wait 0.2; mama is FindStand; mama at -0.3 -1.5;
    desk is Open; wait 0.8; mama is FindStand; wait 0.2;)";

  Room(desk, script("FoundTest"));
  Play(search + R"(mama is FoundTest; girl is Wait; wait 0.25; girl is Supprise;
                   wait 0.8; game is Finding; wait 0.2; game is GameLose; heard lose)");
  EXPECT_EQ(Root().m_UserData.levelNext, 0);

  Room(desk, script("NotFindTest"));
  // Found nothing, Mum leaves the girl waiting for about a second; the win follows some two
  // seconds after that.
  Play(search + R"(mama is NotFindTest; wait 0.8; girl is Wait; wait 0.2; girl is Win;
                   wait 1.8; game is Finding; wait 0.2; game is GameWin; heard win)");
  EXPECT_EQ(Root().m_UserData.levelNext, 1);
  // Both rounds count as played, but one as won.
  EXPECT_EQ(Events("PLAY_LEVEL_001"), 2);
  EXPECT_EQ(Events("WIN_LEVEL_001"), 1);
}

// There is one test: once it has left her hands, by a tap as much as by a drop, or once Mum holds
// it up, the bar must not go on showing it; while the bar has it, she holds it.
TEST_F(GameManagerTest, TheBarLetsGoOfTheTestOnceItIsHiddenOrTaken) {
  const std::string script =
      "{steps: {S1: [[-7, -2], [MoveFront], S2], S2: [[0, -2], [FindStand, FoundTest]]},"
      " listCase: [[L1, Fail, None, [S1, S2]]]}";
  Room(
      "locker: {prefab: StudentLocker, at: [2, -1], StudentLocker: {listAction: "
      "[[MoveToHide, L1]]}}",
      script);
  Play("has Test; tap locker; wait 1.2; girl is Wait; lacks Test");

  Room(
      "locker: {prefab: StudentLocker, at: [2, -1], StudentLocker: {listAction: "
      "[[StandWithTest, L1]]}}",
      script);
  Play(
      "tap locker; wait 1; has Test; girl is StandWithTest; wait 6; mama is FoundTest; lacks Test");

  // Caught before she could hide it, she is caught with it in her hand.
  Room(
      "locker: {prefab: StudentLocker, at: [2, -1], StudentLocker: {listAction: "
      "[[StandWithTest, L1]]}}",
      "{steps: {S1: [[-7, -2], [MoveFront], S2], S2: [[0, -2], [Stand_NearAngry, Angry]]},"
      " listCase: [[L1, Fail, None, [S1, S2]]]}");
  Play("tap locker; wait 7; has Test; girl looks Supprise_TurnFace_WithTest");
}

TEST_F(GameManagerTest, AnEndingIsFinal) {
  Room("");
  Manager().ChooseCase(IDListStep::L1);
  Manager().PopupPickup(EnumObject::Bone);
  Manager().OpenFailGame();
  // The level was lost while the popup for the bone was still open, so its button must not bring
  // play back.
  pilot.Pass(0.3);
  Press("ok");
  // From here on, a search, the pause popup, a win and a second loss are tried in turn. None may
  // change the result, unlock the next level or report the loss twice.
  Manager().StartFindTest();
  Manager().Button_Menu();
  Press("resume");
  Manager().OpenWinGame();
  Manager().OpenFailGame();
  Play("wait 5; game is GameLose; mama is None");
  EXPECT_EQ(Root().m_UserData.levelNext, 0);
  EXPECT_EQ(Events("LOSE_LEVEL_001"), 1);
}

TEST_F(GameManagerTest, APauseOutlastsTheOpeningAndLeavesASearchAlone) {
  const std::string posed = "{posStartMama: [CareCat, S3]}";
  Room("", posed);
  // The opening keeps the game paused for about a second: still at 0.8, over at 1.1.
  Play("mama is CareCat; mama at 1 -1; wait 0.8; game is Pause; wait 0.3; free");

  Room("", posed);
  // The popup is opened during the opening. When the opening ends, it must not release a pause
  // that the player asked for.
  Press("openPause");
  Play("wait 2; game is Pause");
  Press("resume");
  Play("free");

  Manager().ChooseCase(IDListStep::L1);
  Manager().StartFindTest();
  Press("openPause");
  Play("game is Finding");
  Press("resume");
  Play("game is Finding");
}

TEST_F(GameManagerTest, ASearchWithoutACaseLosesInsteadOfHanging) {
  Room("");
  Manager().ChooseCase(IDListStep::L1);
  // The later choice replaces L1, and there is nothing usable for L9. The search ends in a logged
  // loss, as the game would otherwise stay in Finding for good.
  Manager().ChooseCase(IDListStep::L9);
  Manager().StartFindTest();
  EXPECT_TRUE(logged.Error("no usable case"));
  Play("game is GameLose");
}

TEST_F(GameManagerTest, AnItemOrASearchThatFallsDueInAPauseWaitsForPlay) {
  Room("");
  Manager().ChooseCase(IDListStep::L1);
  // This action starts a search when it is done. That moment falls within the pause, so the search
  // begins on resuming.
  Girl().ChangeAnim(EnumActionPlayer::MoveToHideNotReturn);
  Press("openPause");
  Play("wait 2; game is Pause");
  Press("resume");
  Play("game is Finding");

  Room("");
  Press("openPause");
  Manager().PopupPickup(EnumObject::Bone);
  // Two items wait at once, and neither may push the other out.
  Manager().PopupPickup(EnumObject::Egg);
  Play("wait 1; lacks Bone");
  Press("resume");
  Play("take; has Bone; has Egg; free");

  Manager().NotTouchScreen();
  Manager().PopupPickup(EnumObject::Glue);
  Manager().UnlockTouchScreen();
  // The glue is still waiting behind the blocker, so taking it away must also remove it from the
  // waiting items, or it would turn up later.
  Manager().HideObjectDrag(EnumObject::Glue);
  Play("wait 1; lacks Glue; has Test");
}

TEST_F(GameManagerTest, ItemsCombine) {
  Room("");
  for (int i = 0; i < 3; ++i) Give(EnumObject::CardBoard);
  Play("lacks CardBoard; has ThreeCardBoard; free");
  // The count begins again after a set, so a fourth piece stays a single one.
  Give(EnumObject::CardBoard);
  Play("has CardBoard");

  Give(EnumObject::SmallRope);
  Play("has SmallRope; lacks CoinHypnotized");
  Give(EnumObject::Coin);
  Play("lacks SmallRope; lacks Coin; has CoinHypnotized; free");

  // Called without a flower in the bar, this does nothing and is not remembered: the flower given
  // next leaves the test as it is, and only the second call joins the two.
  Manager().CheckTestPaperFlower();
  Give(EnumObject::OnePaperFlower);
  Play("has Test");
  Manager().CheckTestPaperFlower();
  Play("take; lacks Test; lacks OnePaperFlower; has TestPaperFlower");
}

TEST_F(GameManagerTest, PagingTakesHalfASecondAndCarriesTheGirlAlong) {
  Room("");
  const float girl = Girl().GetPosition().x;
  Press("btnNext");
  // The move takes half a second and 0.3 have passed, so this call is ignored and the camera still
  // arrives at S2.
  Manager().Button_Pre();
  pilot.Pass(0.3);
  EXPECT_EQ(Manager().screenPlayCur, ScreenPlay::S2);
  EXPECT_FLOAT_EQ(Root().cameraBg->Position().x, 6.4f);
  EXPECT_NEAR(Girl().GetPosition().x - girl, Root().cameraMain->Position().x, 1e-3);
  // On S2 the button for the next screen cannot be pressed.
  EXPECT_THROW(Press("btnNext"), PilotError);

  Press("btnPre");
  // The event is posted when the camera has arrived, not when the button is pressed.
  EXPECT_TRUE(posted.empty());
  pilot.Pass(0.3);
  EXPECT_EQ(posted, std::vector{EventID::CameraMoveFirstScreen});
  Manager().LockButtonCamera();
  Press("btnNext");
  EXPECT_EQ(Root().cameraMain->Position().x, 0);
}

TEST_F(GameManagerTest, ATallerScreenSeesMoreOfTheRoom) {
  Room("");
  Manager().ChangeCameraSize({900, 2000});
  // The width stays the measure: 11.25 * 900 / 2000 gives half a width of 5.0625 units.
  EXPECT_NEAR(Root().cameraMain->Get<Camera>()->halfHeight, 11.25, 1e-3);
  Manager().Button_Next();
  pilot.Pass(0.6);
  EXPECT_NEAR(Root().cameraMain->Position().x, 12, 1e-3);
}

}  // namespace
}  // namespace tarnwick
