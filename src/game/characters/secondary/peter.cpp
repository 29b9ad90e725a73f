/*
 * Takes Peter through table tennis and tennis by gifts and events. At table tennis, a newspaper or
 * the event that John posts seats him to read. At tennis, an event makes him serve, and the hooks
 * go on alone through PlayTennis to the girl being hit. The apple sends him walking off instead.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PeterState, None, PlayPingPong, Sit_ReadNewspaper, WaitServeTennis, PlayTennis,
           ServeTennisBall, WalkBellyHug);

/// John's partner at table tennis and at tennis, who serves without looking.
class Peter : public Character<PeterState> {
  using enum PeterState;

 public:
  Peter() {
    drops = {{WaitServeTennis, EnumObject::NewBugApple, WalkBellyHug},
             {PlayPingPong, EnumObject::Newspaper, Sit_ReadNewspaper}};
  }

  void EnterServeTennisBall() { BecomeLater(PlayTennis); }
  void EnterPlayTennis() {
    Later([] { Girl().ChangeAnim(EnumActionPlayer::HurtByTennisBall); });
  }
  void EnterWalkBellyHug() {
    PostEvent(EventID::PeterWalkBellyHug);
    Walk(2, Turn::First);
  }

 private:
  void Check() override {
    Super::Check();
    if (Is(PlayPingPong, Sit_ReadNewspaper)) ExpectPos(Sit_ReadNewspaper);
    // The walk is expected only where the level has a case for the apple, as nothing else here
    // starts it.
    if (GetStatusManWitCase(EnumObject::NewBugApple) && Is(WaitServeTennis))
      ExpectWalk(WalkBellyHug);
  }

  void Start() override {
    Super::Start();
    for (EventID event : {EventID::OnSitReadNewspaper, EventID::ShineMoveBack}) {
      Listen(event, [this] { ChangeAnimSit(); });
    }
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    // The place is set for both states here, so it holds however he came to them, by gift or by
    // event.
    if (Is(Sit_ReadNewspaper, WalkBellyHug)) SetPos();
  }

  void ChangeAnimSit() {
    // Either event may start either change, since his state decides. The two tests can't both
    // succeed in one call, because the first leads to Sit_ReadNewspaper, which the second doesn't
    // accept.
    if (Is(PlayPingPong)) Become(Sit_ReadNewspaper);
    if (Is(WaitServeTennis)) Become(ServeTennisBall);
  }
};

REGISTER(Peter, "PeterPlayPingPongFMS", "PeterSitReadFMS", "PeterWaitServeBallFMS",
         {"PeterServeBallFMS", &Peter::EnterServeTennisBall},
         {"PeterPlayTennisFMS", &Peter::EnterPlayTennis},
         {"PeterWalkBellyHugFMS", &Peter::EnterWalkBellyHug});

}  // namespace tarnwick
