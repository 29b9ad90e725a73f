/*
 * Defines the table of what the searcher does on entering a state of her animator. Rows join small
 * steps with Do: placing her, a sound, an alarm for the girl, and often a last step that settles
 * what follows. GoOn continues the walk a second later, Found has the girl caught, and NotFound
 * lets her win; a row that schedules none of these leaves the walk standing. Rows are keyed by
 * animator state, so an action reaches its row through the state it is shown as.
 */
#include "engine/content/registry.h"
#include "game/characters/family/mama.h"

namespace tarnwick {
namespace {

using namespace steps;

// Moves her to the waypoint of stepCur, or does nothing if she has none. Rows without it keep the
// position in which the last move left her.
constexpr auto Place = &Mama::Place;
constexpr auto Confront = &Mama::AlarmGirl;
// Belongs in rows where she holds the test up, since it hides the loose test and the one in the
// bar.
constexpr auto TakeTest = &Mama::TakeTest;
constexpr auto Yelp = Say<Clip::hurt2>;
// This is the delayed step and not the private Mama::GoOn: it waits a second, and does nothing if
// another walk has begun in the meantime.
constexpr auto GoOn = &Mama::DelayNextStep;
// The number is handed to the girl's surprise animation, 0.25 s later. FoundNearStandFMS passes 1
// instead.
constexpr auto Found = &Mama::DelayLoseGame<0>;
// Besides the girl's win, this queues the walk's next action for a second later.
constexpr auto NotFound = &Mama::DelayWinGame;

}  // namespace

// Her actions show the animator states of their names. This one walks like MoveFront, and the
// others that have rows only change her state: the characters they name show what happens.
Mama::Mama() {
  using enum EnumAction;
  // MoveFrontAndLose borrows the MoveFront state and with it EnterMoveFront. What sets the two
  // apart is the moveFrontAndLose flag, which ChangeAnim raises before it calls Become, so the
  // handler already sees it.
  looks = {{MoveFrontAndLose, "MoveFront"},
           {Friend_0_RunAttack, kUnchanged},
           {WalkStomachache, kUnchanged},
           {InWC_Fun, kUnchanged},
           {RunWithVali, kUnchanged}};
}

// What she does on entering each state of her animator.
REGISTER(
    Mama,
    // Walking and turning.
    {"MoveFrontFMS", &Mama::EnterMoveFront},
    {"MovebackFMS", &Mama::EnterMoveBack, Parameter::Reset, &Mama::UpdatePosition},
    {"MamaFaceExcitingFMS", &Mama::EnterFaceExciting}, {"MamaKnockedFMS", &Mama::EnterKnocked},
    {"TurnFaceFMS", Do<Say<Clip::slip>, &Mama::DelayTurnFace>},
    {"TurnFaceLeftRightFMS", Do<Say<Clip::slip>, &Mama::DelayTurnFace>},

    // Searching: she goes on a second later.
    {"FindStandFMS", Do<Say<Clip::find>, Place, GoOn>},
    {"FindSitFMS", Do<Say<Clip::find>, Place, GoOn>},
    {"Mama_Sit_FindTurnFaceFMS", Do<Say<Clip::find>, Place, GoOn>},
    {"FoundTest_WithHoneyFMS", GoOn}, {"MamaCoveringFMS", Do<Place, Say<Clip::hurt5>, GoOn>},
    {"MamaNotFindShineWithTestFMS", Do<Say<Clip::slip>, GoOn>},
    {"MamaSit_PickTestBallFMS", Do<&Mama::PickUpTestBall, GoOn>},
    {"SortSmallTest", Do<Place, GoOn>}, {"Mama_Sit_FindTurnFaceSurpriseFMS", Do<Place, GoOn>},
    {"Mama_Sit_FindStickyFMS", Do<Place, GoOn>}, {"MamaStandScareFMS", Do<Suspense, Yelp, GoOn>},
    {"MamaStandNearAngryFMS", Do<Place, Suspense, GoOn>}, {"RemoveWoodFMS", &Mama::EnterRemoveWood},
    {"RemoveChainFMS", &Mama::EnterRemoveChain}, {"RemoveGlueFMS", &Mama::EnterRemoveGlue},

    // The test is found.
    {"FoundFMS", Do<TakeTest, Confront, Suspense, &Mama::StartleGirlUnderTable, Found>},
    {"Found_WCFMS", Do<Suspense, Place, Confront, TakeTest, Found>},
    {"Found_BathtupFMS", Do<Suspense, Place, Confront, TakeTest, Found>},
    {"FoundTestWithPaintFMS", Do<Suspense, Place, Confront, TakeTest, Found>},
    {"FoundTest_FireFMS", Do<Suspense, Place, Confront, TakeTest, Found>},
    {"FoundTest_WaterFMS", Do<Suspense, Place, Confront, TakeTest, Found>},
    {"FoundTest_InBlenderFMS", Do<Suspense, Place, Confront, TakeTest, Found>},
    {"FoundNearStandFMS", Do<Suspense, Place, Confront, TakeTest, &Mama::DelayLoseGame<1>>},
    {"Found_InBookFMS", Do<Suspense, TakeTest, Confront, Found>},
    {"AngryFMS", Do<Place, Confront, Suspense, KillDot, Post<EventID::MamaAngry>, Found>},
    {"MamaUhhOahhFMS", Do<Suspense, Place, Confront, &Mama::StartleGirlUnderTable, Found>},
    {"FoundTest_TapePaper", Do<Suspense, Confront, Place, Found>},
    {"MamaFoundDoubleTestFMS", Do<Confront, Suspense, Found>},
    {"MamaBreakTVFMS", Do<Place, Suspense, &Mama::Flip, Confront, Found>},

    // It is not.
    {"NotFindFMS", Do<Say<Clip::Angryfemalewhirr>, NotFound>},
    {"BittenByAntsFMS", Do<Yelp, NotFound>},
    {"FearFMS", Do<Suspense, Yelp, Effect<Clip::hurt5>, NotFound>},
    {"FallingIntoAHoleFMS", Do<Suspense, Yelp, Place, Confront, NotFound>},
    {"WetFMS", Do<Suspense, Yelp, NotFound>},
    {"MamaFalloutbyMarblesFMS", Do<Suspense, Yelp, NotFound>},
    {"MamaFaintingFMS", Do<Place, NotFound>}, {"TiredFMS", Do<Place, NotFound>},
    {"MamaMovefrontWithTestFMS", NotFound}, {"MamaHugBabaWithRoseThrowTestFMS", NotFound},
    {"MamaRunCoverNoseFMS", &Mama::EnterRun_CoverNose},
    {"Mama_Sit_FindStickySadFMS", Do<Place, Suspense, Say<Clip::hurt5>, NotFound>},
    {"MamaHugBabaFakeDieFMS", Do<Confront, Place, Suspense, Say<Clip::hurt5>, NotFound>},
    {"MamaPinchEarsFMS", Do<Place, Post<EventID::MamaPinchEars>, Suspense, NotFound>},
    {"MamaHitDummyButtFMS", Do<Place, Post<EventID::MamaHitDummyButt>, &Mama::Thump, NotFound>},
    {"MamaFallDownPoolFMS", Do<Place, Suspense, NotFound>},

    // The walk stands until something else moves her on.
    {"SoTiredFMS", Do<Suspense, Confront, Place>}, {"Idle_AngryFMS", Post<EventID::MamaAngry>},
    {"MakeupFMS", Do<Place, Post<EventID::MamaMakeup>>}, {"Sit_CareCatFMS", Place},
    "MamaIdle_FunnyFMS", "MamaHugBabaWithRoseSurpriseFMS", "MamaHugBabaWithRoseHoldTestFMS");

}  // namespace tarnwick
