#include "engine/anim/animator.h"
#include "game/player/shine.h"

namespace tarnwick {
namespace {

using namespace steps;
using enum EnumActionPlayer;

struct ActionRow {
  EnumActionPlayer action;
  /// The animator parameter to write, if any. She then goes to the stand spot, unless she stays.
  std::string_view parameter = "";
  int value = 0;
  void (Shine::*then)() = nullptr;
  bool stays = false;
};

constexpr bool kStays = true;

/// In the order of `EnumActionPlayer`.
constexpr ActionRow kActions[] = {
    {None},
    {MoveToHide, "Hide", 1, ThenWait},
    {Lose, "", 0, &Shine::LoseGame},
    {Win, "Win", 1, ThenWin, kStays},
    {TakeBathtup, "TakeBathtub", 1},
    {IdleNearBathtup, "TakeBathtub", 2},
    {IdleNearBathtupWithTest, "TakeBathtub", 3, ThenSearch, kStays},
    {Supprise, "Lose", 1, &Shine::DefaltLayer},
    {EnumActionPlayer::Wait, "Wait", 1},
    {FindPosHide, "Idle", 1, nullptr, kStays},
    {MoveToHideNotReturn, "Hide", 1, &Shine::DelayToWait_NotReturn},
    {LyingUnderTable, "LyingUnderTable", 1, Do<&Shine::GoUnderTable, ThenSearch>},
    {IdleNotTest, "Idle", 3, nullptr, kStays},
    {IdleTakePaperHolder, "Idle", 2},
    {MoveGiveTest, "GiveTest", 1},
    {Supprise_TurnFace, "Lose", 2, nullptr, kStays},
    {MoveAction, "Hide", 1, BackToIdle},
    {MoveActionAfterHideTest, "Hide", 1, Do<&Shine::MarkTestHidden, BackWithoutTest>},
    {DrawPaint, "Action", 1},
    {Sleep, "Sleep", 1},
    {ClimpUpHigh, "Hide", 3, ThenWait},
    {HideTest_InBook, "Hide", 2, ThenWait},
    {Sit_Wait, "Sit", 1, ThenSearch},
    {Sit_DrinkMilkTea, "Sit", 3, ThenSearch},
    {Sit_WithMilkTea, "Sit", 2},
    {Sit_Surprise, "Sit", 4},
    {Take_BranchTree, "Action", 2},
    {Run, "Run", 1, nullptr, kStays},
    {BurnTest, "Hide", 4},
    {Eat_Chicken},
    {MoveToHideNotReturnLose, "Hide", 1, &Shine::DelayToWait_NotReturn_Lose},
    {BBQChicken, "Action", 3},
    {PelletsTest, "Hide", 5},
    {GiveToy, "Action", 4},
    {Trumpet},
    {MoveToHideAndRun, "Hide", 1, &Shine::DelayToWait_NotReturn_Lose},
    {PlayTrumpet, "Action", 5},
    {SootheBaby, "Action", 6},
    {ThrowTest, "Hide", 6, ThenWait},
    {SitWithTestSurprise, "Lose", 8},
    {SitWithTestWorry, "Hide", 7},
    {FixWaterPipe, "Action", 7, BackToIdle},
    {DrawerTest, "Hide", 8},
    {WaitWithArtistHat, "Action", 8},
    {HarvestStrawberry, "Action", 9},
    {Hypnotize, "Action", 12},
    {Sit_Waken, "Hide", 9},
    {Sit_Hide_Test, "Action", 10},
    {HoldHammer, "Action", 11},
    {UseGlue, "Action", 13},
    {UseWood, "Action", 14},
    {UseChain, "Action", 15},
    {Sit_DrawTest, "Hide", 10},
    {Sit_DrawTest_Surprise, "Lose", 3},
    {OrigamiArt, "Action", 16},
    {OrigamiSticky, "Hide", 11},
    {Sit_PlayPiano, "Hide", 12},
    {Sit_PlayPiano_Surprise, "Lose", 4},
    {MoveHideTest_WaitOtherAction, "Hide", 1, Do<HideSlot, Turn>},
    {JokeYoungBoy, "Action", 17},
    {JokeYoungBoyDone, "Action", 18},
    {IdleWithRespiratior, "Idle", 4},
    {HideTestWithRespirator, "Hide", 13},
    {CoveringNose, "Action", 19},
    {Fainting, "Action", 20},
    {Flagging, "Action", 21},
    {HideTest_Garbage, "Hide", 14},
    {RedChemicalMixing, "Action", 22},
    {EmptyMixing, "Action", 23},
    {ExplodeFace, "Action", 24},
    {TipToedBeeHive, "Action", 26},
    {TipToedBeeHiveWithPPEFace, "Action", 27},
    {RunWithBee, "Lose", 5},
    {IdleFindTestWithPPEFace},
    {ReadMagazine, "Action", 28},
    {ReadMagazineWithFriend, "Action", 29},
    {ReadMagazineSurprise, "Action", 30},
    {Sit_PlayStation, "Action", 31},
    {Sit_PlayStationSurprise, "Action", 32},
    {UseTestLikeTrumpet, "Action", 33},
    {UseScrewdriver, "Action", 35},
    {TurnOffNewFan, "Action", 34},
    {GetRobot2, "Lose", 6},
    {Moveback, "Action", 36},
    {HurtByTennisBall, "Lose", 7},
    {SitWithTest_Fun, "Win", 2},
    {FindPosHide_WithMask, "Idle", 5},
    {Wait_WithMask, "Wait", 2},
    {MoveToHide_WithMask, "Hide", 1, Then<Wait_WithMask>},
    {Carry_TopDornik, "", 0, Do<ThenWait, &Shine::Vanish>},
    {Sit_TouchBirdNest, "Action", 37},
    {Sit_TouchBirdNestSurprise, "Lose", 9},
    {Stand_TouchTheKite, "Action", 38},
    {Stand_TouchSurprise, "Lose", 10},
    {Baseball_Ready, "Action", 39},
    {Baseball_Throw, "Action", 40},
    {PutoutBear, "Action", 42},
    {PutoutBearSurprise, "Action", 43},
    {StandWithTest, "Action", 44},
    {TouchCola, "Action", 41},
    {TransformIntoADog, "Idle", 6},
    {HoldMagicWand, "Action", 45},
    {HoldMagicWand_2, "Action", 46},
    {HoldMayBug, "Action", 48},
    {UseInsectSpray, "Action", 47},
    {MakeFakeCandy, "Action", 49},
    {CoveringNoseHoleBadSock, "Action", 50},
    {CallTelephone, "Action", 51},
    {UseGlueWithEggShell, "Action", 52},
    {UseWateringCan, "Action", 53, ThenWait},
    {ThrowDistTest, "Action", 54},
    {HoldChiliSauce, "Action", 55},
    {MassageGrandPa, "Action", 56},
    {ReceiveCoin, "Action", 57},
    {Urinate, "Action", 58},
    {UseWateringCanFindTest, "Action", 53, BackToIdle},
    {WearClothesForDummy, "Action", 59},
    {Nude_DrawFaceDummy, "Action", 61},
    {Nude_WearTourpee, "Action", 60, &Shine::Delay_NudeFindPosHide},
    {Nude_Wait, "Wait", 3},
    {Nude_FindPosHide, "Idle", 7},
    {Nude_Win, "Win", 3},
    {Nude_Surprise, "Lose", 11},
    {Nude_HideTest, "Action", 60, Then<Nude_Wait>},
    {Nude_HideTestDown, "Hide", 15, Then<Nude_Wait>},
    {RunBack, "Action", 62},
    {JokeYogaBoy, "Action", 65},
    {Knocked, "Action", 63},
    {FallDownPool, "Action", 64},
    {SnakeAttack, "Lose", 12},
    {ThrowTestAndWin, "Hide", 6, &Shine::DelayWin},
    {RobToy, "Action", 66},
    {ModeHideTestAndWin, "Hide", 1, &Shine::DelayWinWin},
    {MoveActionAndFindPos, "Hide", 1, &Shine::DelayFindPosWhileMamaAppear},
    {FixWaterPipeHideTest, "Action", 7, Do<Block, ThenWait>},
};

constexpr bool IsInOrder() {
  int index = 0;
  for (const ActionRow& row : kActions) {
    if (row.action != EnumActionPlayer{index++}) return false;
  }
  return true;
}
static_assert(IsInOrder() && std::end(kActions)[-1].action == FixWaterPipeHideTest);

}  // namespace

void PlayerController::Check() {
  BaseCharacter::Check();
  for (const ActionRow& row : kActions) {
    if (row.value != 0) anim->Expect(row.parameter, row.value);
  }
}

void PlayerController::ChangeAnim(EnumActionPlayer action, Object* stand, Object* hide) {
  posCur = stand;
  posHide = hide;
  currentAction = action;
  const ActionRow& row = kActions[static_cast<int>(action)];
  if (action == MoveToHide && preAction == Nude_FindPosHide) {
    ChangeAnim(Nude_HideTestDown, stand, hide);  // She has changed into her tracksuit.
  } else {
    if (row.value != 0) SetInteger(row.parameter, row.value);
    if (row.value != 0 && !row.stays) SetPosParent(stand);
    if (row.then) (static_cast<Shine*>(this)->*row.then)();
  }
  preAction = action;
}

}  // namespace tarnwick
