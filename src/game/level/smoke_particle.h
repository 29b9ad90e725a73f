#pragma once

#include "game/level/bases.h"

namespace tarnwick {

/// A puff of smoke, for whoever does magic. They also put it where it belongs.
class SmokeParticle : public ObjectBase {
 public:
  void Check() override;
  void Show();
};

}  // namespace tarnwick
