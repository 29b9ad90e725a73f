#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "game/player/shine.h"

namespace tarnwick {
namespace {

using namespace steps;
using enum EnumActionPlayer;

/// She shows an action in the animator state of its name, or of `shown`, and then goes to the stand
/// spot, unless she stays. An action whose `shown` is `kNothing` leaves her picture and her place
/// as they were.
struct ActionRow {
  EnumActionPlayer action;
  /// A list of steps is written `&Shine::Do<...>`: the compiler cannot make the shared constant
  /// `Do<...>` one of hers inside a constant table.
  void (Shine::*then)() = nullptr;
  std::string_view shown = "";
  bool stays = false;
};

constexpr bool kStays = true;
/// No picture of its own: its step shows her, or something else does, or she keeps the one she had.
constexpr std::string_view kNothing = "-";

/// In the order of `EnumActionPlayer`.
constexpr ActionRow kActions[] = {
    {None, nullptr, kNothing},
    {MoveToHide, ThenWait, "HideTest"},
    {Lose, &Shine::LoseGame, kNothing},
    {Win, ThenWin, "", kStays},
    {TakeBathtup},
    {IdleNearBathtup},
    {IdleNearBathtupWithTest, ThenSearch, "", kStays},
    {Supprise, &Shine::DefaltLayer},
    {EnumActionPlayer::Wait},
    {FindPosHide, nullptr, "", kStays},
    {MoveToHideNotReturn, &Shine::DelayToWait_NotReturn, "HideTest"},
    {LyingUnderTable, &Shine::Do<&Shine::GoUnderTable, ThenSearch>},
    {IdleNotTest, nullptr, "", kStays},
    {IdleTakePaperHolder},
    {MoveGiveTest},
    {Supprise_TurnFace, nullptr, "", kStays},
    {MoveAction, BackToIdle, "HideTest"},
    {MoveActionAfterHideTest, &Shine::Do<&Shine::MarkTestHidden, BackWithoutTest>, "HideTest"},
    {DrawPaint},
    {Sleep},
    {ClimpUpHigh, ThenWait},
    {HideTest_InBook, ThenWait},
    {Sit_Wait, ThenSearch},
    {Sit_DrinkMilkTea, ThenSearch},
    {Sit_WithMilkTea},
    {Sit_Surprise},
    {Take_BranchTree},
    {Run, nullptr, "", kStays},
    {BurnTest},
    {Eat_Chicken, nullptr, kNothing},
    {MoveToHideNotReturnLose, &Shine::DelayToWait_NotReturn_Lose, "HideTest"},
    {BBQChicken},
    {PelletsTest},
    {GiveToy},
    {Trumpet, nullptr, kNothing},
    {MoveToHideAndRun, &Shine::DelayToWait_NotReturn_Lose, "HideTest"},
    {PlayTrumpet},
    {SootheBaby},
    {ThrowTest, ThenWait},
    {SitWithTestSurprise},
    {SitWithTestWorry},
    {FixWaterPipe, BackToIdle},
    {DrawerTest},
    {WaitWithArtistHat},
    {HarvestStrawberry},
    {Hypnotize},
    {Sit_Waken},
    {Sit_Hide_Test},
    {HoldHammer},
    {UseGlue},
    {UseWood},
    {UseChain},
    {Sit_DrawTest},
    {Sit_DrawTest_Surprise},
    {OrigamiArt},
    {OrigamiSticky},
    {Sit_PlayPiano},
    {Sit_PlayPiano_Surprise},
    {MoveHideTest_WaitOtherAction, &Shine::Do<HideSlot, Turn>, "HideTest"},
    {JokeYoungBoy},
    {JokeYoungBoyDone},
    {IdleWithRespiratior},
    {HideTestWithRespirator},
    {CoveringNose},
    {Fainting},
    {Flagging},
    {HideTest_Garbage},
    {RedChemicalMixing},
    {EmptyMixing},
    {ExplodeFace},
    {TipToedBeeHive},
    {TipToedBeeHiveWithPPEFace},
    {RunWithBee},
    {IdleFindTestWithPPEFace, nullptr, kNothing},
    {ReadMagazine},
    {ReadMagazineWithFriend},
    {ReadMagazineSurprise},
    {Sit_PlayStation},
    {Sit_PlayStationSurprise},
    {UseTestLikeTrumpet},
    {UseScrewdriver},
    {TurnOffNewFan},
    {GetRobot2},
    {Moveback},
    {HurtByTennisBall},
    {SitWithTest_Fun},
    {FindPosHide_WithMask},
    {Wait_WithMask},
    {MoveToHide_WithMask, Then<Wait_WithMask>, "HideTest"},
    // Dornik's animator shows him carrying her off.
    {Carry_TopDornik, &Shine::Do<ThenWait, &Shine::Vanish>, kNothing},
    {Sit_TouchBirdNest},
    {Sit_TouchBirdNestSurprise},
    {Stand_TouchTheKite},
    {Stand_TouchSurprise},
    {Baseball_Ready},
    {Baseball_Throw},
    {PutoutBear},
    {PutoutBearSurprise},
    {StandWithTest},
    {TouchCola},
    {TransformIntoADog},
    {HoldMagicWand},
    {HoldMagicWand_2},
    {HoldMayBug},
    {UseInsectSpray},
    {MakeFakeCandy},
    {CoveringNoseHoleBadSock},
    {CallTelephone},
    {UseGlueWithEggShell},
    {UseWateringCan, ThenWait},
    {ThrowDistTest},
    {HoldChiliSauce},
    {MassageGrandPa},
    {ReceiveCoin},
    {Urinate},
    {UseWateringCanFindTest, BackToIdle, "UseWateringCan"},
    {WearClothesForDummy},
    {Nude_DrawFaceDummy},
    {Nude_WearTourpee, &Shine::Delay_NudeFindPosHide},
    {Nude_Wait},
    {Nude_FindPosHide},
    {Nude_Win},
    {Nude_Surprise},
    {Nude_HideTest, Then<Nude_Wait>, "Nude_WearTourpee"},
    {Nude_HideTestDown, Then<Nude_Wait>},
    {RunBack},
    {JokeYogaBoy},
    {Knocked},
    {FallDownPool},
    {SnakeAttack},
    {ThrowTestAndWin, &Shine::DelayWin, "ThrowTest"},
    {RobToy},
    {ModeHideTestAndWin, &Shine::DelayWinWin, "HideTest"},
    {MoveActionAndFindPos, &Shine::DelayFindPosWhileMamaAppear, "HideTest"},
    {FixWaterPipeHideTest, &Shine::Do<Block, ThenWait>, "FixWaterPipe"},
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

std::optional<std::string> PlayerController::Shown(EnumActionPlayer action) {
  const ActionRow& row = kActions[static_cast<int>(action)];
  if (row.shown == kNothing) return std::nullopt;
  return row.shown.empty() ? NameOf(action) : std::string(row.shown);
}

/// The actions that content names are checked with the level; those that only code asks for,
/// as they are asked for.
void PlayerController::Check() {
  BaseCharacter::Check();
  for (const ActionRow& row : kActions) {
    if (!row.shown.empty() && row.shown != kNothing) anim->Expect(row.shown);
    if (const auto shown = Shown(row.action)) anim->LeadsTo(*shown);
  }
  // Her own steps ask for these (player_hiding.cpp).
  anim->Expect("IdleNotTest");
  for (const AnimatorState& state : anim->controller().states)
    anim->LeadsTo(state.name + "_WithTest");
}

void PlayerController::ChangeAnim(EnumActionPlayer action, Object* stand, Object* hide) {
  posCur = stand;
  posHide = hide;
  currentAction = action;
  const ActionRow& row = kActions[static_cast<int>(action)];
  if (action == MoveToHide && preAction == Nude_FindPosHide) {
    ChangeAnim(Nude_HideTestDown, stand, hide);  // She has changed into her tracksuit.
  } else {
    const auto shown = Shown(action);
    if (shown) anim->AskFor(*shown);  // which complains if her animator has no such state
    if (shown && !row.stays) SetPosParent(stand);
    if (row.then) (static_cast<Shine*>(this)->*row.then)();
  }
  preAction = action;
}

}  // namespace tarnwick
