/*
 * Gives the referee two scenes that both begin with the apple. At the court he walks off, waits
 * for an event to call him back, walks in again and sits down in Sit_ReadBook, whose hook chooses
 * the case and starts the search. At the pool he walks off and is deactivated, and there a click
 * on him also sets the girl acting.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(RefereeState, None, Sit_Idle, Sit_ReadBook, Walk_BellyHug, Walk_Normal, Sit_IdlePool,
           Walk_BellyHugPool);

/// He keeps his high chair, at the tennis court or the pool, until a bad apple sends him off.
class Referee : public Character<RefereeState> {
  using enum RefereeState;

 public:
  Referee() {
    drops = {{Sit_Idle, EnumObject::NewBugApple, Walk_BellyHug},
             {Sit_IdlePool, EnumObject::NewBugApple, Walk_BellyHugPool}};
  }

  void Enter_WalkBellyHug() {
    PostEvent(EventID::RefereeBellyHug);
    Walk(4, Turn::First);
  }
  void EnterWalkBellyHugPool() {
    PostEvent(EventID::RefereeBellyHug);
    Walk(2, Turn::First).Then([this] { DisActive(); });
  }
  void Enter_WalkNormal() {
    Walk(2, Turn::First).Then([this] { Become(Sit_ReadBook); });
  }
  void Enter_SitReadBook() {
    // The notebook vanishes as he sits down with it. The case is then chosen before the search
    // begins.
    SetShown(objNoteBook, false);
    Manager().ChooseCase(iDListStep);
    Manager().StartFindTest();
    Girl().ChangeAnim(EnumActionPlayer::Wait);
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objNoteBook));
    f.Optional(FIELD(iDListStep));
  }

  void Check() override {
    Super::Check();
    ExpectCase(iDListStep);
    if (Is(Sit_IdlePool)) ExpectWalk(Walk_BellyHugPool);
    // What follows belongs to the court. Its round needs both walks and the seat, so all three are
    // expected before he leaves his chair.
    if (!Is(Sit_Idle)) return;
    ExpectWalk(Walk_BellyHug);
    ExpectWalk(Walk_Normal);
    ExpectPos(Sit_ReadBook);
  }

  void Start() override {
    Super::Start();
    Listen(EventID::RefereeWalkNormal, [this] {
      // The call back counts while he is in Walk_BellyHug. If it comes while he still sits in
      // Sit_Idle, it is lost.
      if (Is(Walk_BellyHug)) Become(Walk_Normal);
    });
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    // Each walk begins at a place of its own, and Sit_ReadBook puts him exactly on his seat after
    // the last one.
    if (Is(Sit_ReadBook, Walk_BellyHug, Walk_Normal, Walk_BellyHugPool)) SetPos();
  }

  void ClickAction() override {
    if (!Is(Sit_IdlePool)) return;
    canPickup = true;
    Girl().PlayListAction(listAction);
  }

  /// What he picks up on his return, and the case that this chooses.
  Ref<Object> objNoteBook;
  IDListStep iDListStep{};
};

REGISTER(Referee, "RefereeSitIdleFMS", "RefereeSitIdlePoolFMS",
         {"RefereeSitWriteBookFMS", &Referee::Enter_SitReadBook},
         {"RefereeWalkBellyHugFMS", &Referee::Enter_WalkBellyHug},
         {"RefereeWalkNormalFMS", &Referee::Enter_WalkNormal},
         {"RefereeWalkBellyHugPoolFMS", &Referee::EnterWalkBellyHugPool});

}  // namespace tarnwick
