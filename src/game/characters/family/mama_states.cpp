#include "engine/content/registry.h"
#include "game/characters/family/mama.h"

namespace tarnwick {
namespace {

template <auto... Steps>
constexpr auto Do = &Mama::Do<Steps...>;
template <Clip Sound>
constexpr auto Say = &Mama::Say<Sound>;
template <EventID Event>
constexpr auto Post = &Mama::Post<Event>;

constexpr auto Place = &Mama::Place;
constexpr auto Confront = &Mama::AlarmGirl;
constexpr auto TakeTest = &Mama::TakeTest;
constexpr auto Suspense = &Mama::Suspense;
constexpr auto Yelp = Say<Clip::hurt2>;
constexpr auto GoOn = &Mama::DelayNextStep;
constexpr auto Found = &Mama::DelayLoseGame<0>;
constexpr auto NotFound = &Mama::DelayWinGame;

}  // namespace

// The parameter that an action is written to says nothing about how the level ends.
Mama::Mama() {
  using enum EnumAction;
  looks = {
      {FindStand, 1, "Find"},
      {FindSit, 2, "Find"},
      {TurnFaceLeft_Right, 3, "Find"},
      {Idle_Angry, 4, "Find"},
      {CareCat, 5, "Find"},
      {NotFindShine_WithTest, 6, "Find"},
      {Sit_FindTurnFace, 7, "Find"},
      {Sit_FindTurnFaceSurprise, 8, "Find"},
      {Sit_FindSticky, 9, "Find"},
      {FoundTest, 1, "Found"},
      {FoundTest_WC, 2, "Found"},
      {FoundTest_Bathtup, 3, "Found"},
      {FoundNearStand, 4, "Found"},
      {FoundTest_WithHoney, 5, "Found"},
      {FoundTest_InBook, 6, "Found"},
      {FoundTest_WithPaint, 7, "Found"},
      {FoundTest_Fire, 8, "Found"},
      {FoundTest_Water, 9, "Found"},
      {FoundTest_InBlender, 10, "Found"},
      {UhhOahhh, 11, "Found"},
      {Sit_PickTestBall, 12, "Found"},
      {Sit_SortSmallTest, 13, "Found"},
      {FoundTest_TapePaper, 14, "Found"},
      {Found_DoubleTest, 15, "Found"},
      {BreakTV, 16, "Found"},
      {NotFindTest, 1, "Lose"},
      {BittenByAnts, 2, "Lose"},
      {Fear, 3, "Lose"},
      {Angry, 4, "Lose"},
      {FallingIntoAHole, 5, "Lose"},
      {Wet, 6, "Lose"},
      {RemoveChain, 7, "Lose"},
      {RemoveGlue, 8, "Lose"},
      {RemoveWood, 9, "Lose"},
      {SoTired, 10, "Lose"},
      {Standup_Makeup, 11, "Lose"},
      {CoveringNose, 12, "Lose"},
      {Fainting, 13, "Lose"},
      {Idle_Tired, 14, "Lose"},
      {MoveFront_WithTest, 15, "Lose"},
      {FaceExciting, 16, "Lose"},
      {Stand_Scare, 17, "Lose"},
      {Sit_FindStickySad, 18, "Lose"},
      {FalloutbyMarbles, 19, "Lose"},
      {HugBabaFakeDie, 20, "Lose"},
      {HugBabaWithRoseSurprise, 21, "Lose"},
      {HugBabaWithRoseHoldTest, 22, "Lose"},
      {HugBabaWithRoseThrowTest, 23, "Lose"},
      {PinchEars, 24, "Lose"},
      {Stand_NearAngry, 25, "Lose"},
      {HitButtDummy, 26, "Lose"},
      {Knocked, 27, "Lose"},
      {FallDownPool, 28, "Lose"},
      {Idle_Funny, 29, "Lose"},
      {TurnFace, 1, "Run"},
      {MoveBack, 2, "Run"},
      {MoveFront, 3, "Run"},
      {MoveFrontAndLose, 3, "Run"},
      {Run_CoverNose, 4, "Run"},
  };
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
    {"AngryFMS", Do<Place, Confront, Suspense, &Mama::KillDot, Post<EventID::MamaAngry>, Found>},
    {"MamaUhhOahhFMS", Do<Suspense, Place, Confront, &Mama::StartleGirlUnderTable, Found>},
    {"FoundTest_TapePaper", Do<Suspense, Confront, Place, Found>},
    {"MamaFoundDoubleTestFMS", Do<Confront, Suspense, Found>},
    {"MamaBreakTVFMS", Do<Place, Suspense, &Mama::Flip, Confront, Found>},

    // It is not.
    {"NotFindFMS", Do<Say<Clip::Angryfemalewhirr>, NotFound>},
    {"BittenByAntsFMS", Do<Yelp, NotFound>},
    {"FearFMS", Do<Suspense, Yelp, &Mama::Effect<Clip::hurt5>, NotFound>},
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
    {"MamaIdle_FunnyFMS"}, {"MamaHugBabaWithRoseSurpriseFMS"}, {"MamaHugBabaWithRoseHoldTestFMS"});

}  // namespace tarnwick
