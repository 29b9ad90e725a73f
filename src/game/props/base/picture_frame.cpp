#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PictureFrameState, None, Idle, IdleHasTest);

/// A picture on the wall, with room behind it for the test.
class PictureFrame : public ReactiveProp<PictureFrameState> {
  using enum PictureFrameState;

 public:
  PictureFrame() {
    looks = {{Idle, "Straight"}, {IdleHasTest, "HasTest"}};
    drops = {{Idle, EnumObject::Test, IdleHasTest}};
    touches = {{IdleHasTest, EnumAction::FindStand, Idle}};
  }
};

REGISTER(PictureFrame);

}  // namespace tarnwick
