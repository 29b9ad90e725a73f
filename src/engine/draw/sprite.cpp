/*
 * Declares what content may set on a drawing or sprite, and paints a sprite: first its shadow,
 * then its picture, distorted briefly after `Bounce`.
 */
#include "engine/draw/sprite.h"

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/draw/painter.h"

namespace tarnwick {

REGISTER(Sprite);

void Drawing::Declare(Fields& f) {
  f.Optional(FIELD(layer));
  f.Optional(FIELD(order));
  f.Optional(FIELD(color));
  f.Optional(FIELD(enabled));
}

void Sprite::Declare(Fields& f) {
  f.Optional(FIELD(picture));
  f.Optional("shadow", shadow_);
  Drawing::Declare(f);
}

void Sprite::Bounce() { bouncedAt_ = Clock::Get().time; }

void Sprite::Draw(Painter& painter) const {
  if (!picture) return;
  if (shadow_ > 0) painter.Shadow({}, shadow_, color.a);

  constexpr double kBounceSeconds = 0.3;
  const auto t = static_cast<float>((Clock::Get().time - bouncedAt_) / kBounceSeconds);
  // One sine wave that dies away: at a quarter of the time the picture is 3% wider and 3% shorter,
  // and later it swings the other way.
  const float squash = t < 1 ? 0.04f * std::sin(2 * kPi * t) * (1 - t) : 0;
  painter.SortAs(layer, order);
  painter.Draw(*picture, Affine::Of({}, 0, {1 + squash, 1 - squash}) * Picture::ToUnits(), color);
}

}  // namespace tarnwick
