/*
 * Takes the Particles from its own object and lets the rocket start them through Show().
 */
#pragma once

#include "engine/draw/particles.h"
#include "game/prelude.h"

namespace tarnwick {

/// The cloud at the rocket's base.
class RocketSmoke : public ObjectBase {
 public:
  void Show() { m_particle->Play(); }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    m_particle = object().Get<Particles>();
  }

  void Check() override {
    Super::Check();
    // Show() uses m_particle without testing it, so its absence is reported here.
    if (!m_particle) Complain("it needs Particles");
  }

  Ref<Particles> m_particle;
};

}  // namespace tarnwick
