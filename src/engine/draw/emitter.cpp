/*
 * Works out a particle stream from its settings and its age alone. `Emit` finds the births whose
 * particles are still alive and gives each particle a number; `DrawParticle` seeds a generator
 * with that number and computes position, size and fade from it. The same number and age therefore
 * give the same particle in any frame, and limits checked on loading bound the work of a draw.
 */
#include "engine/draw/emitter.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/draw/painter.h"

namespace tarnwick {
namespace {

constexpr int kMostParticles = 1000;

Vec2 Heading(float degrees) { return Affine::Of({}, degrees).x; }

}  // namespace

void Emitter::Burst::Declare(Fields& f) {
  f.Required(FIELD(time));
  f.Required(FIELD(count));
  if (count > kMostParticles) f.source().Fail("too many particles in one burst");
}

void Emitter::Declare(Fields& f) {
  f.Optional(FIELD(pictures));
  f.Optional(FIELD(rate));
  f.Optional(FIELD(bursts));
  f.Optional(FIELD(duration));
  f.Optional(FIELD(lifetime));
  f.Optional(FIELD(radius));
  f.Optional(FIELD(box));
  f.Optional(FIELD(speed));
  f.Optional(FIELD(direction));
  f.Optional(FIELD(spread));
  f.Optional(FIELD(gravity));
  f.Optional(FIELD(drag));
  f.Optional(FIELD(orbit));
  f.Optional(FIELD(turns));
  f.Optional(FIELD(size));
  f.Optional(FIELD(pulse));
  f.Optional(FIELD(fade));
  f.Optional(FIELD(spin));
  f.Optional(FIELD(tint));
  f.Optional(FIELD(readable));
  if (pictures.empty() || std::ranges::count(pictures, nullptr) > 0)
    f.source().Fail("expected a list of pictures");
  if (lifetime <= 0 || duration <= 0) f.source().Fail("expected a lifetime and duration above 0");
  // Bounds the births alive at once, for the stream and for the rounds of a burst alike: a rate of
  // 50 with a lifetime of 2 keeps about 100 alive.
  if (std::max(rate, 1 / duration) * lifetime > kMostParticles)
    f.source().Fail("too many particles at once");
}

void Emitter::Emit(Painter& painter, const Affine& place, Color color, double age,
                   double until) const {
  // Visits the moments first, first + interval, ... whose particles are still alive, oldest first.
  const auto forEachBirth = [&](double first, double interval, const auto& visit) {
    // Starts at the first birth less than a lifetime ago. With age 5, lifetime 1, first 0 and
    // interval 0.3, floor(13.33) + 1 gives n = 14, born at 4.2.
    for (double n = std::max(0.0, std::floor((age - lifetime - first) / interval) + 1);; ++n) {
      const double birth = first + n * interval;
      if (birth > age || birth >= until) return;
      visit(static_cast<uint64_t>(n), static_cast<float>(age - birth));
    }
  };

  if (rate > 0) {
    forEachBirth(0, 1.0 / rate,
                 [&](uint64_t n, float lived) { DrawParticle(painter, place, color, n, lived); });
  }
  uint64_t series = 0;
  for (const Burst& burst : bursts) {
    // Gives each burst its own block of numbers, apart from the stream's, so that their particles
    // do not come out as copies of one another.
    series += uint64_t{1} << 32;
    forEachBirth(burst.time, duration, [&](uint64_t n, float lived) {
      for (int i = 0; i < burst.count; ++i)
        DrawParticle(painter, place, color, series + n * burst.count + i, lived);
    });
  }
}

void Emitter::DrawParticle(Painter& painter, const Affine& place, Color color, uint64_t number,
                           float age) const {
  // The draws below are taken in a fixed order; adding or moving one changes the look of all that
  // follow it.
  Random random(number);
  const auto either = [&](float most) { return random.Between(-most, most); };
  const float life = age / lifetime;
  const Vec2 round = Heading(360 * turns * life);

  Vec2 at{either(box.x / 2), either(box.y / 2)};
  const Vec2 outward = Heading(either(180));
  // The square root spreads births evenly over the disc; without it they would crowd the centre.
  at = at + outward * (radius * std::sqrt(random.Between(0, 1)));
  const Vec2 heading = Heading(direction + either(spread / 2));
  // Speed falls linearly with life, so the distance loses half that share: with a drag of 1, a
  // particle ends up having gone half as far.
  at = at + heading * (random.Between(speed.x, speed.y) * age * (1 - drag * life / 2));
  at = at + orbit * round - Vec2{0, gravity * age * age / 2};

  // `round.y` swings between -1 and 1, so a pulse of 0.2 takes the size from 0.8 to 1.2 times its
  // usual value.
  const float scale = Lerp(size.x, size.y, life) * (1 + pulse * round.y);
  const float facing = readable && painter.Mirrors(place) ? -1 : 1;
  float alpha = 1;
  // A fade of 0 never reaches its division, since `life` is not below 0.
  if (life < fade.x) alpha *= life / fade.x;
  if (1 - life < fade.y) alpha *= (1 - life) / fade.y;
  painter.Draw(
      *pictures[number % pictures.size()],
      place * Affine::Of(at, either(spin) * age, {scale * facing, scale}) * Picture::ToUnits(),
      (color * tint).Faded(alpha));
}

}  // namespace tarnwick
