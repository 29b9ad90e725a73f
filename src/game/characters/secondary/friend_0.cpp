/*
 * Plays one boy in several separate scenes, and the state he starts in settles which. With the
 * branch, a click makes him angry and then sends him after the girl. At baseball, events bring him
 * to the ready and then make him swing. At the picture, an event moves him to a second place,
 * where a sock makes him faint. The events share one handler, so statusCur carries the whole
 * memory of how far a scene has gone.
 */
#include "game/characters/secondary/chaser.h"
#include "game/props/base/test_ball.h"

namespace tarnwick {

NAMED_ENUM(Friend_0State, None, IdleWithBranchTree, RunAngryWithBranchTree, AngryNotBranchTree,
           Sit_Idle, Wet_Angry, Wet_Run_Angry, Baseball_Ready_WithBranch, Baseball_Ready_WithBat,
           Baseball_Play_ByBranch, Baseball_Play_ByBat, Baseball_WithBaba, Stand_SeePicture,
           Stand_SeePictureWithTest, Stand_Surprise, Fainting, Stand_SeePicture2);

/// A classmate. By the state he starts in, he guards a branch, bats, or admires a picture.
class Friend_0 : public Chaser<Friend_0State> {
  using enum Friend_0State;

 public:
  Friend_0() {
    // Stand_SeePicture2 differs from Stand_SeePicture in place and in what it accepts, not in
    // looks, so it borrows the other's animation.
    looks = {{Stand_SeePicture2, "Stand_SeePicture"}};
    drops = {{Baseball_Ready_WithBranch, EnumObject::BaseballBat, Baseball_Ready_WithBat},
             {Stand_SeePicture, EnumObject::Test, Stand_SeePictureWithTest}};
    // Taking the test back returns him to the state that accepts it, so it can be given to him
    // again.
    touches = {{Stand_SeePictureWithTest, EnumAction::FindStand, Stand_SeePicture}};
  }

  void EnterIdleNotBranchTree() { PlaySound(Clip::slip); }
  void EnterRunAngry() {
    PlaySound(Clip::young_male_angry);
    Chase(Turn::No);
  }
  void EnterBaseballPlayByBranch() { Hit(&TestBall::FlyLow); }
  void EnterBaseballPlayByBat() { Hit(&TestBall::FlySoHigh); }
  void EnterStandSurprise() { PlaySound(Clip::shock1); }
  void EnterFainting() { PostEvent(EventID::Friend_0Fainting); }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTestBall));
  }

  void Check() override {
    Super::Check();
    if (Is(Stand_SeePicture, Stand_SeePictureWithTest)) ExpectPos(Stand_SeePicture2);
    // All three picture states can lead to the faint, so its place is expected whichever of them
    // he starts in.
    if (Is(Stand_SeePicture, Stand_SeePictureWithTest, Stand_SeePicture2)) ExpectPos(Fainting);
    if (Is(IdleWithBranchTree) && IsInLevel() && !TapRow()) Complain(kNoTapRow);
  }

  void Start() override {
    Super::Start();
    for (EventID event : {EventID::BabaHasFrogInPant, EventID::ShineThrowTestBall,
                          EventID::Friend_0MoveSeePicture2, EventID::Friend_0IntoBed}) {
      // The handler isn't told which event came; his state alone decides the result. From
      // Baseball_WithBaba, one event brings Baseball_Ready_WithBranch and the next
      // Baseball_Play_ByBranch, or Baseball_Play_ByBat if he was given the bat in between.
      Listen(event, [this] { ChangeStatus(); });
    }
  }

  void ChangeStatus() {
    switch (statusCur) {
      case Baseball_WithBaba:
        return Become(Baseball_Ready_WithBranch);
      case Baseball_Ready_WithBranch:
        return Become(Baseball_Play_ByBranch);
      case Baseball_Ready_WithBat:
        return Become(Baseball_Play_ByBat);
      case Stand_SeePicture:
        return Run(DelayMoveSeePicture2());
      case Fainting:
        m_sprite->enabled = false;
        return;  // The stretcher shows him from here on.
      default:
        return;
    }
  }

  void ShowTest() override {
    // The sock works once he has moved to the second place. Given earlier, it goes to the base
    // class like any other object.
    if (!Dropped(Stand_SeePicture2, EnumObject::BadSock)) return Super::ShowTest();
    Become(Stand_Surprise);
    Later([this] {
      Become(Fainting);
      SetPos();
    });
  }

  void ClickAction() override {
    if (!Is(IdleWithBranchTree)) return;
    // The row is looked up before anything changes, so when it is missing the click leaves both
    // him and the girl as they were.
    if (!TapRow()) return Complain(kNoTapRow);
    // This refers into list_StatusWithCases and is not a copy, so the list must stay unchanged
    // until the last use of it below.
    const Drop& snatch = TapRow()->drop;
    canPickup = true;
    Become(AngryNotBranchTree);
    Girl().ChangeAnim(snatch.action, snatch.stand.get());
    if (snatch.iDListStep != IDListStep::None) Manager().ChooseCase(snatch.iDListStep);
    if (snatch.endCase) Manager().NotTouchScreen();
    AlarmGirl();
    BecomeLater(RunAngryWithBranchTree);
  }

  /// What the girl does to get his branch.
  const Row* TapRow() const {
    // The search is for AngryNotBranchTree, not for his current state, so Check can run it while
    // he still has the branch. The first matching row wins, and null means that there is none.
    for (const Row& row : list_StatusWithCases) {
      if (row.statusObj == AngryNotBranchTree && row.enumObject == EnumObject::None) return &row;
    }
    return nullptr;
  }

  Routine DelayMoveSeePicture2() {
    // The state changes at once, while the animation and the place wait for the next fixed step. A
    // sock is therefore accepted straight away, and a second event finds him out of
    // Stand_SeePicture and cannot start this routine twice.
    statusCur = Stand_SeePicture2;
    co_await NextFixedStep();
    // A sock given in that step has felled him, and his fall puts him in his place.
    if (!Is(Stand_SeePicture2)) co_return;
    ChangeAnim();
    SetPos();
  }

  // Both swings come here and differ in the flight they pass as a member pointer. The ball is
  // optional: without one the punch is still heard and nothing flies. With one, it is made active
  // before it is sent off.
  void Hit(void (TestBall::*fly)()) {
    PlaySoundFX(Clip::punch4);
    if (!objTestBall) return;
    objTestBall->SetActive();
    std::invoke(fly, *objTestBall);
  }

  static constexpr auto kNoTapRow = "list_StatusWithCases lacks the row [AngryNotBranchTree, None]";

  Ref<TestBall> objTestBall;
};

REGISTER(Friend_0, "Friend_0IdleWithBranchTree",
         {"Friend_0IdleNotBranchTree", &Friend_0::EnterIdleNotBranchTree},
         {"Freind_0RunAngry", &Friend_0::EnterRunAngry}, "Friend_0_ReadyBaseball_WithBranchFMS",
         "Friend_0_ReadyBaseball_WithBatFMS",
         {"Friend_0_PlayBaseball_ByBranchFMS", &Friend_0::EnterBaseballPlayByBranch},
         {"Friend_0_PlayBaseball_ByBatFMS", &Friend_0::EnterBaseballPlayByBat},
         "Friend_0StandSeePictureFMS", "Friend_0StandSeePictureWithTestFMS",
         {"Friend_0StandSurpriseFMS", &Friend_0::EnterStandSurprise},
         {"Friend_0FaintingFMS", &Friend_0::EnterFainting});

}  // namespace tarnwick
