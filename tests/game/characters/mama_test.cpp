/*
 * Builds small rooms from text and checks how mama walks a search, what each of her actions leads
 * to, and what taps, drops and events do to her. Most tests go through Search, which lays out one
 * case over the waypoints S1 and S2, chooses it and starts the walk. Play then runs a script of
 * waits and checks separated by semicolons, in order, so each time in a script counts from the
 * step before it.
 */
#include "game/characters/family/mama.h"

#include <set>
#include <sstream>

#include "support/room_test.h"

namespace tarnwick {
namespace {

class MamaTest : public RoomTest {
 protected:
  /// Starts a search through S1 and S2.
  void Search(const std::string& steps, const std::string& result = "Win",
              const std::string& children = "") {
    Room(children, "{listCase: [[L1, " + result + ", None, [S1, S2]]], steps: {" + steps + "}}");
    Manager().ChooseCase(IDListStep::L1);
    Manager().StartFindTest();
  }
};

TEST_F(MamaTest, EveryActionLeadsWhereItShould) {
  // Each row pairs the expected outcome with the actions that share it. A closing $ stands for the
  // action's own name, so Angry is checked as "mama is Angry": she stays in it, while the rows
  // with CareCat expect her to have gone on to S2.
  const std::pair<std::string, std::string> table[] = {
      {"game is Finding; mama is CareCat", R"(MoveFront MoveBack FindStand FindSit TurnFace
        TurnFaceLeft_Right FoundTest_WithHoney RemoveWood RemoveChain RemoveGlue CoveringNose
        NotFindShine_WithTest FaceExciting Sit_PickTestBall Sit_SortSmallTest Stand_Scare Knocked
        Sit_FindTurnFace Sit_FindTurnFaceSurprise Sit_FindSticky Stand_NearAngry)"},
      {"game is GameLose; mama is $", R"(FoundTest FoundTest_WC FoundTest_Bathtup FoundNearStand
        FoundTest_InBook FoundTest_WithPaint FoundTest_Fire FoundTest_Water Angry UhhOahhh BreakTV
        FoundTest_InBlender FoundTest_TapePaper Found_DoubleTest)"},
      {"game is GameWin; mama is CareCat", R"(NotFindTest BittenByAnts Fear FallingIntoAHole Wet
        Fainting Idle_Tired MoveFront_WithTest Run_CoverNose Sit_FindStickySad FalloutbyMarbles
        HugBabaFakeDie HugBabaWithRoseThrowTest PinchEars HitButtDummy FallDownPool
        MoveFrontAndLose)"},
      {"game is Finding; mama is $", R"(None Friend_0_RunAttack WalkStomachache InWC_Fun RunWithVali
        SoTired Idle_Angry Standup_Makeup Idle_Funny CareCat HugBabaWithRoseSurprise
        HugBabaWithRoseHoldTest)"},
  };
  // A set, so that an action listed twice counts once and the total can be compared with the size
  // of the enum.
  std::set<std::string> performed;
  for (const auto& [outcome, actions] : table) {
    std::istringstream names(actions);
    for (std::string name; names >> name;) {
      SCOPED_TRACE(name);
      // S1 holds the action under test and leads to S2, whose CareCat is the sign that she walked
      // on. The actions that start with Remove get a wardrobe in the room as well.
      Search("S1: [[0, -2], [" + name + "], S2], S2: [[2, -2], [CareCat]]", "Win",
             name.starts_with("Remove") ? "wardrobe: {prefab: Wardrobe, at: [9, 0]}" : "");
      Play("wait 5.3; " +
           (outcome.ends_with('$') ? outcome.substr(0, outcome.size() - 1) + name : outcome));
      performed.insert(name);
    }
  }
  // An action added to the enum but to no row makes the counts differ, so the table has to grow
  // with the enum.
  EXPECT_EQ(std::ssize(performed), CountOf<EnumAction>());
}

TEST_F(MamaTest, WhatSheFindsIsNoLongerDrawnWhereItWasHidden) {
  // S1 names no next step, and the sofa starts in IdleHasTest, so its picture must change from
  // HasTest to Idle through the find itself.
  Search("S1: [[0, -2], [FoundTest]], S2: [[2, -2], [CareCat]]", "Fail",
         "sofa: {prefab: Sofa, at: [6, 0], Sofa: {statusCur: IdleHasTest}}");
  Play("sofa looks HasTest; wait 5.3; game is GameLose; sofa looks Idle");
}

TEST_F(MamaTest, SheTakesEachActionOfEachWaypointInTurnAndThenStands) {
  // The repeated FindSit is two turns of the same action: she is still in it after 1.9 s and in
  // TurnFace 0.2 s later. S2 has no next step, so she stays in FindStand and the game goes on.
  Search("S1: [[3, -1], [FindSit, FindSit, TurnFace, MoveFront], S2], S2: [[-2, -3], [FindStand]]");
  Play(R"(wait 1.9; mama is FindSit; mama at 3 -1; wait 0.2; mama is TurnFace;
          wait 0.5; mama is MoveFront; wait 2; mama is FindStand; mama at -2 -3;
          wait 5; mama is FindStand; game is Finding)");
  // The leg from x 3 to x -2 runs to the left, and the mirrored scale must outlast the walk.
  EXPECT_LT(Searcher().object().localScale.x, 0);
}

TEST_F(MamaTest, AMoveThatGivesUpStopsAtTheTargetsXOnly) {
  // She starts at 0 -2 with S2 at 4 -3. She ends at 4 -2, which is the target's x with her own old
  // y.
  Search("S1: [[0, -2], [MoveFrontAndLose], S2], S2: [[4, -3], [CareCat]]");
  Play("wait 2.1; mama at 4 -2; wait 3.2; game is GameWin");
}

TEST_F(MamaTest, TheCasesResultDecidesOnlyAWalkThatEndsOnMoveBack) {
  // Both waypoints share one spot, and MoveBack then takes her to S4 at 3 -2. The same steps run
  // under Fail and under Win, so the difference in outcome comes from the case's result alone.
  const std::string steps = "S1: [[0, -2], [TurnFace]], S2: [[0, -2], [MoveBack], S4]";
  Search(steps, "Fail");
  Play("wait 4; mama at 3 -2; game is GameLose");
  Search(steps, "Win");
  Play("wait 5.7; game is GameWin");
  // The case says Fail here, yet NotFindTest wins the game, as it does in the table above.
  Search("S1: [[0, -2], [TurnFace]], S2: [[0, -2], [NotFindTest]]", "Fail");
  Play("wait 3.7; game is GameWin");
}

TEST_F(MamaTest, ASearchEndsTheBellsWalkWheneverItStarts) {
  // In the middle of a wait, of a leg, and in the very frame in which she takes up an action.
  for (const double head : {1.5, 2.5, 0.0}) {
    SCOPED_TRACE(head);
    Room("", R"({steps: {S1: [[0, -2], [FindSit, FindSit, MoveFront, FoundTest], S4],
                         S2: [[1, -3], [FindStand, CareCat, FoundTest]]}})");
    // The bell sends her through S1, whose list ends in FoundTest, an action that loses the game.
    PostEvent(EventID::RingBellWhenHasCat, IDListStep::L1);
    pilot.Pass(head);
    Play("free");
    // L2 leads through S2. Its FindStand, its CareCat and the spot 1 -3 do not occur in S1, so
    // these checks fail if the bell's walk still has a hold on her.
    Manager().ChooseCase(IDListStep::L2);
    Manager().StartFindTest();
    Play("wait 0.9; mama is FindStand; wait 4; mama is CareCat; mama at 1 -3; game is Finding");
  }
}

TEST_F(MamaTest, AMissingWaypointIsLoggedAndSkipped) {
  // S19 is named both as her starting place and as the case's second waypoint, but no such step
  // exists. She keeps her action and stands at -30 -3, and the search still ends with the case's
  // Win.
  Room("", "{posStartMama: [FindStand, S19], listCase: [[L1, Win, None, [S1, S19]]]}");
  Play("wait 2; mama is FindStand; mama at -30 -3; free");
  Manager().ChooseCase(IDListStep::L1);
  Manager().StartFindTest();
  Play("wait 3.2; game is GameWin");
  EXPECT_TRUE(logged.Error("no step S19"));
  EXPECT_TRUE(logged.Error("cannot go on at S19"));
}

TEST_F(MamaTest, TapsDropsAndTheCameraMoveHerOn) {
  // Test is listed for HugBabaWithRoseSurprise, so it is refused while she is in CareCat and taken
  // once the tap has changed her action.
  Room("", R"({posStartMama: [CareCat, S3], listActionClick: [[CareCat, HugBabaWithRoseSurprise]],
               list_StatusWithCasesMama: [[HugBabaWithRoseSurprise, Test]]})");
  Play(R"(wait 1.1; refuses Test mama; tap mama; wait 0.3; drop Test mama;
          mama is HugBabaWithRoseHoldTest; wait 1.1; mama is HugBabaWithRoseThrowTest;
          wait 1; girl is Win)");

  // The first tap does nothing, as Idle_Funny has no entry. The camera event brings her to S7 in
  // Standup_Makeup, whose entry has None for an action and L2 for a case, so the second tap starts
  // the search.
  Room("", R"({posStartMama: [Idle_Funny, S3], steps: {S7: [[2, -3], [Standup_Makeup]]},
               listActionClick: [[Standup_Makeup, None, L2]]})");
  Play(R"(wait 1.1; tap mama; free; post CameraMoveFirstScreen; wait 0.1; mama at 2 -3;
          posted MamaMakeup; tap mama; case L2; game is Finding)");
}

}  // namespace
}  // namespace tarnwick
