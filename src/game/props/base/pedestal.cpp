#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PedestalState, None, Idle, MusicBandFull);

/// The conductor's podium, ready once the whole band has what it needs to play.
class Pedestal : public ReactiveProp<PedestalState> {
  using enum PedestalState;

  static constexpr int kBandSize = 3;

  void Start() override {
    Listen(EventID::FullMusicBand, [this] {
      if (Is(Idle) && ++countFull == kBandSize) Become(MusicBandFull);
    });
  }

  int countFull = 0;
};

REGISTER(Pedestal);

}  // namespace tarnwick
