#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(ChilBoyState, None, StandWannaCandy);

/// The little boy next door. He wants a sweet, and knows a test paper when he sees one.
class ChilBoy : public Character<ChilBoyState> {
  using enum ChilBoyState;

 public:
};

REGISTER(ChilBoy, "ChilBoyStandWannaCandyFMS");

}  // namespace tarnwick
