/*
 * Starts the player's run on an event. Ready turns to Run, whose hook does the walking and
 * corrects his depth at the end.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(RugbyPlayerState, None, Ready, Run);

/// He charges the moment anybody backs into his lane.
class RugbyPlayer : public Character<RugbyPlayerState> {
  using enum RugbyPlayerState;

 public:
  void EnterRun() {
    Walk(2, Turn::First).Then([this] { DepthFromHeight(); });
  }

 private:
  void Check() override {
    Super::Check();
    ExpectWalk(Run);
  }

  void Start() override {
    Super::Start();
    Listen(EventID::ShineRunBack, [this] { ChangeStatusRun(); });
  }

  void ChangeStatusRun() {
    // Nothing leads back to Ready, so he charges once and later events are ignored.
    if (!Is(Ready)) return;
    Become(Run);
    SetPos();
  }
};

REGISTER(RugbyPlayer, "RugbyPlayerReadyFMS", {"RugbyPlayerRunFMS", &RugbyPlayer::EnterRun});

}  // namespace tarnwick
