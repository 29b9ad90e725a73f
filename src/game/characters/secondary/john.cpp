/*
 * Moves John on from his game, by a gift or by events. A newspaper given at table tennis seats him
 * to read, and the event he posts then lets Peter follow. At poker, events take him first to the
 * television and then to the pinched ears.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(JohnState, None, PlayPingPong, Sit_ReadNewspaper, WaitServeTennis, Sit_PlayPoker,
           Stand_WatchTV, Stand_PinchEars);

/// A schoolboy who leaves any game for a newspaper or a cartoon.
class John : public Character<JohnState> {
  using enum JohnState;

 public:
 private:
  void Check() override {
    Super::Check();
    if (Is(PlayPingPong, Sit_ReadNewspaper)) ExpectPos(Sit_ReadNewspaper);
    if (Is(Sit_PlayPoker)) ExpectPos(Stand_WatchTV);
  }

  void Start() override {
    Super::Start();
    for (EventID event : {EventID::TVHasSexyCD, EventID::MamaPinchEars}) {
      Listen(event, [this] { ChangeStatus(); });
    }
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    // Placing him here ties the move to the reading state itself, so ShowTest need not do it.
    if (Is(Sit_ReadNewspaper)) SetPos();
  }

  void ShowTest() override {
    if (!Dropped(PlayPingPong, EnumObject::Newspaper)) return;
    statusCur = Sit_ReadNewspaper;
    // Peter listens for this event and sits down too if he is at table tennis.
    PostEvent(EventID::OnSitReadNewspaper);
    ChangeAnim();
  }

  void ChangeStatus() {
    // The else keeps one event to one step: the first takes him from Sit_PlayPoker to
    // Stand_WatchTV, and it takes another to reach Stand_PinchEars.
    if (Is(Sit_PlayPoker)) {
      Become(Stand_WatchTV);
      SetPos();
    } else if (Is(Stand_WatchTV)) {
      Become(Stand_PinchEars);
    }
  }
};

REGISTER(John, "JohnPlayPingPongFMS", "JohnSitReadFMS", "JohnWaitServeFMS", "John_SitPlayPokerFMS",
         "John_StandWatchTVFMS", "John_PinchEarsFMS");

}  // namespace tarnwick
