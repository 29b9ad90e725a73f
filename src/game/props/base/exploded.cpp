#include "engine/draw/particles.h"
#include "game/prelude.h"

namespace tarnwick {

/// The bang that comes a second after the girl starts mixing the red flask.
class Exploded : public ObjectBase {
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(m_particleSystem));
  }

  void Start() override {
    Listen(EventID::ReadyExploded, [this] { Run(DelayExploded()); });
  }

  Routine DelayExploded() {
    co_await Seconds(1);
    PlaySoundFX(Clip::eplosion);
    m_particleSystem->Play();
  }

  Ref<Particles> m_particleSystem;
};

REGISTER(Exploded);

}  // namespace tarnwick
