/*
 * Plays an object's own particles in front of the characters, with a sound, after `Check` has
 * complained of an object that has none.
 */
#include "game/level/smoke_particle.h"

#include "engine/content/registry.h"
#include "engine/draw/particles.h"

namespace tarnwick {

REGISTER(SmokeParticle);

void SmokeParticle::Check() {
  Super::Check();
  if (!object().Get<Particles>()) Complain("it needs Particles");
}

void SmokeParticle::Show() {
  Particles& puff = *Ref(object().Get<Particles>());
  puff.Play();
  // In front of the characters.
  puff.layer = Layer::Player;
  puff.order = 10;
  PlaySoundFX(Clip::smoke);
}

}  // namespace tarnwick
