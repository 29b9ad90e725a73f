#include "game/props/base/open_place.h"

namespace tarnwick {

NAMED_ENUM(NewBookSelfState, None, Idle, IdleHasTest, IdleWithBadSock);

/// An open bookshelf, at which the fan can blow the smell of a sock.
struct NewBookSelf : OpenPlace<NewBookSelfState> {
  using enum NewBookSelfState;

  NewBookSelf() : OpenPlace(EventID::FanWithBadSock, IdleWithBadSock) {
    // Its child shows the test on a shelf.
    looks = {{Idle, "Fresh"}, {IdleHasTest, kUnchanged}, {IdleWithBadSock, "Reeking"}};
  }
};

REGISTER(NewBookSelf);

}  // namespace tarnwick
