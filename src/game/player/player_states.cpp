#include "engine/content/registry.h"
#include "game/player/shine.h"

namespace tarnwick {

using namespace steps;
using enum EnumActionPlayer;

// What she does on entering each state of her animator.
REGISTER(
    Shine,
    // Hiding the test.
    {"HideTestFMS", Do<Pose, Turn>}, {"HideTest_InBookFMS", Do<Pose, Turn>},
    {"HideTest_ClimpupFMS", Do<Pose, Turn>}, {"Nude_HideTestDownFMS", Do<Pose, Turn>},
    {"ThrowTestFMS", Do<Pose, Turn>}, {"PelletsTest", Do<Pose, Turn, ThenWait>},
    {"HideTest_GarbageFMS", Do<Pose, Turn, ThenWait>}, {"SitWakenFMS", Do<Pose, Turn, ThenWait>},
    {"HideTestWithRespiratorFMS", Do<Pose, &Shine::DelayToWait_1Second>},
    {"BurnTestFMS", Do<Pose, ThenSearch>}, {"SleepFMS", Do<Pose, ThenSearch>},
    {"DrawTestFMS", Do<Pose, Search>}, {"Sit_DrawTestFMS", Do<Pose, HideSlot, ThenSearch>},
    {"SitWithTest_WorryFMS", Do<Pose, HideSlot, Search>},
    {"Sit_HideTestFMS", Do<Pose, Turn, BackWithoutTest>}, {"GiveTestFMS", Do<Pose, ThenWait>},
    {"LyingUnderTableFMS", Pose}, {"Sit_WaitFMS", Pose}, {"Sit_WithMilkTeaFMS", Pose},
    {"Sit_DrinkMilkTeaFMS", Pose}, {"TakeBathtupFMS", &Shine::DelayTakeBathtup, Parameter::Keep},
    {"WaitNearBathtupFMS", Pose, Parameter::Keep},

    // Waiting for the search, and looking for a hiding place.
    {"WaitFMS", &Shine::EnterWait},
    {"WaitWithMaskFMS", Do<HideSlot, Say<Clip::wiz>, ToAnchor, Search>},
    {"Nude_WaitFMS", Do<HideSlot, Say<Clip::wiz>, ToAnchor, Search>},
    {"FindPosHideFMS", Do<&Shine::Unblock, ToAnchor, &Shine::ShowEmptyHands>},
    {"Nude_FindPosHideFMS", ToAnchor}, {"IdleWithRespiratorFMS", ToAnchor},
    "FindPosHide_WithMaskFMS", "IdleNotTestFMS", "IdleWithPPEFaceFMS",

    // Winning.
    {"WinFMS", Say<Clip::girlyeah>}, {"Nude_WinFMS", Do<ToAnchor, Say<Clip::girlyeah>, ThenWin>},
    {"SitWithTest_FunFMS", Do<Pose, ThenWin>},

    // Losing.
    {"SupriseFMS", Do<Gasp, &Shine::FaceOtherCharacter, &Shine::ShowTestInHand, ThenFail>},
    {"SurpriseTurnFaceFMS", Do<Gasp, &Shine::ShowTestInHand, ThenFail>},
    {"Nude_SurpriseFMS", Do<ToAnchor, &Shine::FaceOtherCharacter, Gasp, ThenFail>},
    {"Sit_SurpriseFMS", Do<Pose, Gasp, ThenFail>},
    {"SitWithTest_SurpriseFMS", Do<Pose, Gasp, ThenFail>},
    {"Sit_DrawTest_SurpriseFMS", Do<Pose, Gasp, ThenFail>},
    {"Sit_PlayPiano_SurpriseFMS", Do<Pose, Gasp, ThenFail>},
    {"Sit_PlayStationSurpriseFMS", Do<Pose, Gasp, ThenFail>},
    {"PutoutBearsSurpriseFMS", Do<Pose, Gasp, ThenFail>},
    {"Sit_TouchBirdNestSurpriseFMS", Do<Pose, Gasp, Suspense, ThenFail>},
    {"Stand_TouchSurpriseFMS", Pose}, {"ReadMagazineScareFMS", Do<Pose, ThenFlee>},
    {"RunWithBeeFMS", Do<Pose, Say<Clip::hurt2>, ThenFail>},
    {"HurtByTennisBallFMS", Do<Suspense, Say<Clip::hurt2>, &Shine::KillDot, ThenFail>},
    {"SnakeAttackFMS", Do<Pose, Suspense, ThenFail>}, {"FallDownPoolFMS", Do<Suspense, ThenFail>},
    {"FaintingFMS", Do<Pose, Turn, ThenFail>},
    {"ExplodedFaceFMS", Do<Effect<Clip::suspense2>, Pose, ThenFail>},
    {"SmotheBabyFMS", Do<Pose, ThenFail>}, {"TransformIntoADog", &Shine::EnterTransformIntoADog},
    {"RunFMS", &Shine::EnterRun}, {"ShineMoveBackFMS", &Shine::EnterMoveBack},
    {"RunBackFMS", &Shine::EnterRunBack}, {"KnockedFMS", &Shine::EnterKnockBack},

    // Actions that hand control back to the player.
    {"GiveToyFMS", Do<Pose, BackToIdle>}, {"FlaggingFMS", Do<Pose, BackToIdle>},
    {"HypnotizedFMS", Do<Pose, BackToIdle>}, {"HoldHammerFMS", Do<Pose, BackToIdle>},
    {"UseGlueFMS", Do<Pose, BackToIdle>}, {"UseWoodFMS", Do<Pose, BackToIdle>},
    {"UseChainFMS", Do<Pose, BackToIdle>}, {"HoldChiliSauceFMS", Do<Pose, BackToIdle>},
    {"UseScrewdriverFMS", Do<Pose, Turn, BackToIdle>},
    {"CoveringNoseHoldBadSockFMS", Do<Pose, Turn, BackToIdle>},
    {"UseInsectSpraysFMS", Do<Pose, Effect<Clip::shokaki>, BackToIdle>},
    {"CallTelephoneFMS", Do<Pose, Effect<Clip::telephone>, BackToIdle>},
    {"ReceiveCoinFMS", Do<Pose, &Shine::DelayFindPosHide>},
    {"TakePaperHolderFMS", Do<Block, &Shine::DelayTakePaperHolder>},
    {"TopToeBeeHiveWithPPEFaceFMS", Do<&Shine::PageToSecondScreen, BackToIdle>},
    {"EmptyBottleMixingFMS", Do<Pose, BackWithoutTest>},
    {"WearClothesForDummyFMS", Do<Pose, Block, &Shine::Delay_NudeFindPosHide>},
    {"Nude_DrawFaceForDummyFMS", Do<Pose, Block, &Shine::Delay_NudeFindPosHide>},
    {"Nude_WearTourpeeForDummyFMS", Do<Pose, Block>},

    // Actions that lead to the search.
    {"DrawPaintFMS", Do<Pose, ThenWait>}, {"UseGlueWithEggShellFMS", Do<Pose, ThenWait>},
    {"HoldMagicWand_1", Do<Pose, Turn, ThenWait>}, {"HoldMagicWand_2", Do<Pose, Turn, ThenWait>},
    {"ThrowDiscTest", Do<Pose, Turn, ThenWait>},
    {"UseTestLikeTrumpet", Do<Pose, &Shine::DelayToWait_NotReturn>},
    {"Stand_WithTestFMS", Do<Pose, ThenSearch>}, {"BaseballThrowFMS", Do<Pose, ThenSearch>},
    {"HoldMayBugFMS", Do<Pose, Post<EventID::BabaStandScare>, ThenSearch>},

    // Actions with a sequel of their own.
    {"BBQChickenFMS", Do<Pose, Turn, Block, &Shine::DelayGetChickenFoodDone>},
    {"MakeFakeCandyFMS", Do<Pose, Block, &Shine::DelayGetFakeCandy>},
    {"OrigamiArtFMS", Do<Pose, Turn, &Shine::DelayOrigamiSticky>},
    {"OrigamiStikyFMS", Do<Pose, Turn, &Shine::ShowTestInFlowers, ThenWait>},
    {"RedChemicalMixingFMS", Do<Pose, Post<EventID::ReadyExploded>, Then<ExplodeFace>>},
    {"TopToeBeeHiveFMS", Do<Pose, Then<RunWithBee>>},
    {"BaseballReadyFMS", Do<Pose, &Shine::DelayThrowTestBall>},
    {"Take_BranchTreeFMS", Do<Pose, ThenFlee>}, {"HarvestFMS", Do<Pose, ThenFlee>},
    {"JokeYoungBoyFMS", &Shine::EnterJokeYoungBoy},
    {"JokeYoungBoyDoneFMS", &Shine::EnterJokeYoungBoyDone},

    // Poses from which something else must move her on.
    {"PlayTrumpetFMS", Do<Say<Clip::pafu>, Pose>}, {"ConveringNoseFMS", Do<Pose, Gasp, Turn>},
    {"Sit_PlayPianoFMS", Do<Pose, Turn>}, {"FixWaterPipeFMS", Do<Pose, Turn>},
    {"UseWateringCanFMS", Do<Pose, Turn>}, {"TurnOfFanFMS", Do<Pose, Turn>},
    {"PutoutBearsFMS", Do<Pose, Turn>}, {"ReadMagazineWithFriendFMS", Pose},
    {"SitWaitCrayonFMS", Pose}, {"GetRobot2FMS", Pose}, {"ReadMagazineFMS", Pose},
    {"Sit_PlayStationFMS", Pose}, {"Sit_TouchBirdNestFMS", Pose}, {"Stand_TouchKiteFMS", Pose},
    {"MassageGrandPaFMS", Pose}, {"UrnateFMS", Pose}, {"JokeYogaBoyFMS", Pose},
    {"TouchColaFMS", Do<Pose, Turn>}, "RobToyFMS");

}  // namespace tarnwick
