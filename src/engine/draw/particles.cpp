/*
 * Plays an emitter as a component by keeping its start time and the age at which births end, both
 * on its layer's clock.
 */
#include "engine/draw/particles.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/draw/painter.h"

namespace tarnwick {

REGISTER(Particles);

void Particles::Declare(Fields& f) {
  Emitter::Declare(f);
  f.Optional(FIELD(playOnStart));
  f.Optional(FIELD(loop));
  Drawing::Declare(f);
}

void Particles::OnEnable() {
  if (playOnStart) Play();
}

double Particles::Age() const { return TimeOn(layer) - startedAt_; }

void Particles::Play() {
  startedAt_ = TimeOn(layer);
  // Without looping, births end after one `duration`, before bursts come round again.
  until_ = loop ? kNever : duration;
}

// The minimum keeps a late call from extending a stream that has already ended.
void Particles::Stop() { until_ = std::min(until_, Age()); }

bool Particles::IsPlaying() const { return Age() < until_ + lifetime; }

void Particles::Draw(Painter& painter) const {
  painter.SortAs(layer, order);
  Emit(painter, {}, color, Age(), until_);
}

}  // namespace tarnwick
