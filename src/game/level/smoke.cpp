#include "engine/content/registry.h"
#include "engine/draw/particles.h"
#include "game/level/bases.h"

namespace tarnwick {

/// The smoke that fills the room after an experiment.
class Smoke : public ObjectBase {
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Required(FIELD(particleSmoke));
  }

  void Start() override {
    Listen(EventID::SmallSmoke, [this] { SmallSmoke(); });
    Listen(EventID::BigSmoke, [this] { particleSmoke->Play(); });
  }

  /// Thins it to a wisp, without starting or stopping it.
  void SmallSmoke() {
    particleSmoke->rate = 1;
    particleSmoke->bursts = {{.time = 2, .count = 1}};
    particleSmoke->radius = 1;
    particleSmoke->box = {};
  }

  Ref<Particles> particleSmoke;
};

REGISTER(Smoke);

}  // namespace tarnwick
