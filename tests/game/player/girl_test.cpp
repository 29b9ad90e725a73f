/*
 * Puts the girl through her actions and checks where each one leads: to a pose, to a search, or to
 * the end of the level. An action may come alone through ChangeAnim or as an entry in a list,
 * where later entries follow or are looked up by name. A room built with kScript has a searcher
 * who does nothing, so an ending there comes from the girl. The word "is" in a script tests her
 * action, while "looks" tests the picture shown, and the two can differ.
 */
#include <set>
#include <sstream>

#include "game/player/player_controller.h"
#include "support/room_test.h"

namespace tarnwick {
namespace {

using enum EnumActionPlayer;

/// The searcher stays put in case L1, so that only the girl can end the level.
constexpr auto kScript = R"({steps: {S1: [[-20, -3], [None]]},
  listActionCase: [[Moveback, None, S3], [RunBack, None, S3], [Knocked, None, S4]],
  listActionClickShine: [[Sit_PlayPiano, ReadMagazine, S4]]})";

class GirlTest : public RoomTest {
 protected:
  GirlTest() { Reset(); }
  void Reset() { Room("near: {at: [2, -1]}, far: {at: [4, -1]}", kScript); }

  /// The state of the game, or while play goes on the pose she is left in.
  std::string OutcomeOf(EnumActionPlayer action) {
    Reset();
    Manager().ChooseCase(IDListStep::L1);
    // The second entry is there for TakeBathtup, which looks for IdleNearBathtup in the list when
    // it ends. It also shows whether another action wrongly runs on into the next entry.
    Girl().StartAction({{.enumActionPlayer = action, .posAction = &Pilot::Find("near")},
                        {.enumActionPlayer = IdleNearBathtup}});
    pilot.Pass(5.5);
    // Some actions end by handing over an item, whose popup would otherwise hold the game in
    // Pause.
    pilot.TakeItems();
    if (Manager().m_stateGame != StateGame::None) return NameOf(Manager().m_stateGame);
    // No row of the table expects this word, so an action that ends here fails the test.
    if (Manager().CanClick()) return "blocked";
    // An action that still goes on counts as "pose", so IdleNearBathtup itself belongs to that row
    // and not to the one bearing its name.
    return Girl().currentAction == action ? "pose" : NameOf(Girl().currentAction);
  }
};

TEST_F(GirlTest, EveryActionLeadsWhereItShould) {
  const std::pair<std::string, std::string> table[] = {
      {"FindPosHide", R"(MoveAction GiveToy Flagging Hypnotize HoldHammer UseGlue UseWood UseChain
        HoldChiliSauce UseScrewdriver CoveringNoseHoleBadSock UseInsectSpray CallTelephone
        ReceiveCoin IdleTakePaperHolder TipToedBeeHiveWithPPEFace FixWaterPipe BBQChicken
        UseWateringCanFindTest JokeYoungBoy JokeYoungBoyDone)"},
      {"IdleNotTest", "MoveActionAfterHideTest Sit_Hide_Test EmptyMixing MakeFakeCandy"},
      {"Nude_FindPosHide", "WearClothesForDummy Nude_DrawFaceDummy Nude_WearTourpee"},
      {"IdleNearBathtup", "TakeBathtup"},
      {"Finding", R"(MoveToHide IdleNearBathtupWithTest Wait MoveToHideNotReturn LyingUnderTable
        MoveGiveTest DrawPaint Sleep ClimpUpHigh HideTest_InBook Sit_Wait Sit_DrinkMilkTea BurnTest
        PelletsTest ThrowTest SitWithTestWorry DrawerTest Sit_Waken Sit_DrawTest OrigamiArt
        OrigamiSticky HideTestWithRespirator HideTest_Garbage UseTestLikeTrumpet Wait_WithMask
        MoveToHide_WithMask Carry_TopDornik Baseball_Ready Baseball_Throw StandWithTest
        HoldMagicWand HoldMagicWand_2 HoldMayBug UseGlueWithEggShell UseWateringCan ThrowDistTest
        Nude_Wait Nude_HideTest Nude_HideTestDown MoveActionAndFindPos FixWaterPipeHideTest)"},
      {"GameWin", "Win SitWithTest_Fun Nude_Win ThrowTestAndWin ModeHideTestAndWin"},
      {"GameLose", R"(Lose Supprise Supprise_TurnFace Sit_Surprise Take_BranchTree Run SootheBaby
        MoveToHideNotReturnLose MoveToHideAndRun SitWithTestSurprise HarvestStrawberry Fainting
        Sit_DrawTest_Surprise Sit_PlayPiano_Surprise RedChemicalMixing ExplodeFace TipToedBeeHive
        RunWithBee ReadMagazineSurprise Sit_PlayStationSurprise HurtByTennisBall Nude_Surprise
        Sit_TouchBirdNestSurprise PutoutBearSurprise TransformIntoADog RunBack Knocked FallDownPool
        SnakeAttack)"},
      {"pose", R"(None IdleNearBathtup FindPosHide IdleNotTest Sit_WithMilkTea Eat_Chicken Trumpet
        PlayTrumpet WaitWithArtistHat Sit_PlayPiano MoveHideTest_WaitOtherAction CoveringNose
        IdleWithRespiratior IdleFindTestWithPPEFace ReadMagazine ReadMagazineWithFriend GetRobot2
        Sit_PlayStation TurnOffNewFan Moveback FindPosHide_WithMask Sit_TouchBirdNest PutoutBear
        Stand_TouchTheKite Stand_TouchSurprise TouchCola MassageGrandPa Urinate Nude_FindPosHide
        JokeYogaBoy RobToy)"},
  };
  std::set<int> performed;
  for (const auto& [outcome, actions] : table) {
    std::istringstream names(actions);
    for (std::string name; names >> name;) {
      // A name that is not in the enum stops the test here.
      const int action = NamesOf(None).Find(name).value();
      EXPECT_EQ(OutcomeOf(EnumActionPlayer{action}), outcome) << name;
      performed.insert(action);
    }
  }
  // A newly added action fails the test until it has a place in the table. The set counts an
  // action once, even if it is listed twice.
  EXPECT_EQ(std::ssize(performed), CountOf<EnumActionPlayer>());
}

TEST_F(GirlTest, AListPlaysAnEntryASecondAndGoesOnPastTheOneThatStartsTheSearch) {
  // The first entry has endStep but no case, so play stays free. The second names L1 and starts
  // the search after one second, and the third still follows a second later.
  Girl().PlayListAction(
      {{.enumActionPlayer = PlayTrumpet, .endStep = true},
       {.enumActionPlayer = RobToy, .iDListStep = IDListStep::L1, .endStep = true},
       {.enumActionPlayer = ReadMagazine}});
  Play(R"(wait 0.9; girl is PlayTrumpet; free; wait 0.2; girl is RobToy; game is Finding;
          wait 1; girl is ReadMagazine)");
}

TEST_F(GirlTest, SheTurnsTowardTheHidingPlaceAndRunsFromDanger) {
  Object &near = Pilot::Find("near"), &far = Pilot::Find("far");
  Girl().ChangeAnim(PutoutBear, &far, &near);
  Play("wait 0.1; girl at 4 -1");
  // She stands at x = 4 and the hiding place is at x = 2, so she is mirrored to face left.
  EXPECT_FLOAT_EQ(Girl().object().Matrix().x.x, -1);

  Manager().posOtherCharacter = &near;
  // The danger is at x = 2 and she is at 4, so she runs right, away from it, and ends nine units
  // further on.
  Girl().RunFear();
  Play("wait 5.2; girl at 13 -1; game is GameLose");
  EXPECT_FLOAT_EQ(Girl().object().Matrix().x.x, 1);
}

// Her standing start would leave her in the air above the cushions.
TEST_F(GirlTest, CaughtNappingOnTheSofaSheSitsUpWhereSheLay) {
  Room(R"(sofa: {prefab: Sofa, at: [2, -1],
           Sofa: {list_StatusWithCases: [[Idle, Test, Sleep, L1, true, seat]]}})",
       R"({steps: {S1: [[-7, -1.5], [MoveFront], S2], S2: [sofa.search, [FindStand, FoundTest]]},
           listCase: [[L1, Fail, None, [S1, S2]]]})");
  // She lies at the seat, 0.6 to the right of the sofa's origin and 0.3 above it, and the
  // surprised pose must keep that place.
  Play(R"(drop Test sofa; wait 0.1; girl is Sleep; girl at 2.6 -0.7;
          wait 6; mama is FoundTest; girl is Sit_Surprise; girl at 2.6 -0.7)");
}

TEST_F(GirlTest, SheAnswersOneTapAndWearsOneThing) {
  Play("tap girl; girl is FindPosHide; refuses Test girl; drop HandsomeMask girl");
  // The mask changes her waiting pose, and with it on she refuses a second thing to wear.
  Play("girl is FindPosHide_WithMask; posted ShineHasMask; refuses Respiratior girl");
  Girl().ChangeAnim(Sit_PlayPiano);
  // The tap follows the Sit_PlayPiano row of listActionClickShine, which changes her action and
  // moves her to S4.
  Play("wait 0.1; tap girl; girl is ReadMagazine; girl at 3 -2");
  Girl().ChangeAnim(Sit_PlayPiano);
  // The row has been used up, so the same tap leaves her at the piano.
  Play("wait 0.1; tap girl; girl is Sit_PlayPiano");
}

TEST_F(GirlTest, MaskedOrAtTheDummySheHidesInThePoseSheSharesWithAnotherAction) {
  Manager().ChooseCase(IDListStep::L1);
  Girl().ChangeAnim(MoveToHide_WithMask);
  // The hiding picture is borrowed from the unmasked action; the masked one comes back when she
  // waits.
  Play("wait 0.1; girl looks HideTest; wait 1.2; girl looks Wait_WithMask");
  Reset();
  Manager().ChooseCase(IDListStep::L1);
  Girl().ChangeAnim(Nude_HideTest);
  // Here the picture comes from Nude_WearTourpee, and taps are blocked while she hides the test.
  Play("wait 0.1; girl looks Nude_WearTourpee; blocked; wait 1.2; girl looks Nude_Wait");
}

TEST_F(GirlTest, InHerTracksuitSheHidesWaitsAndWinsInIt) {
  Manager().ChooseCase(IDListStep::L1);
  Girl().ChangeAnim(Nude_FindPosHide);
  // The ordinary action is asked for, but the outfit she wears turns it into its own version. The
  // same goes for the waiting and the winning pose below.
  Girl().ChangeAnim(MoveToHide);
  Play("girl is Nude_HideTestDown; wait 1.2; girl is Nude_Wait; game is Finding");
  Girl().ChangeStatusWinGame();
  Play("girl is Nude_Win");
}

TEST_F(GirlTest, WhatSheIsGivenAtTheBathOutlastsHerWaitThere) {
  const auto bathroom = R"(
    tub: {prefab: Bathtup, at: [2, -1],
      Bathtup: {list_StatusWithCases: [[HasWater, Test, IdleNearBathtupWithTest, L1]]}},
    spout: {prefab: TapWater, at: [5, -1],
      TapWater: {listAction: [[TakeBathtup], [IdleNearBathtup]]}},
    console: {prefab: PlayStation, at: [-4, -1], PlayStation: {listAction: [[Sit_PlayStation]]}})";
  // The spout keeps her busy for two seconds and then sends her on to IdleNearBathtup. In the
  // second and third script something else comes first, and that late step must not pull her out
  // of the new action. The room is rebuilt for each script.
  for (const char* script :
       {"tap spout; girl is TakeBathtup; wait 2.1; girl is IdleNearBathtup",
        "tap spout; tap console; girl is Sit_PlayStation; wait 2.1; girl is Sit_PlayStation",
        "tap spout; drop Test tub; girl is IdleNearBathtupWithTest; wait 2.1;"
        "girl is IdleNearBathtupWithTest; game is Finding"}) {
    Room(bathroom, kScript);
    Play(script);
  }
}

TEST_F(GirlTest, AMissingRowOrEntryIsLoggedAndPlayGoesOn) {
  Room("");
  // Called without a list, so there is no IdleNearBathtup entry to go on to after the two seconds.
  Girl().ChangeAnim(TakeBathtup);
  Play("wait 2.2");
  EXPECT_TRUE(logged.Error("no IdleNearBathtup"));
  // This room is built without kScript and its RunBack row. She stays in the pose, the event is
  // still posted and the level is not lost.
  Girl().ChangeAnim(RunBack);
  Play("wait 3; girl is RunBack; posted ShineRunBack; free");
  EXPECT_TRUE(logged.Error("no row for RunBack"));
}

}  // namespace
}  // namespace tarnwick
