/*
 * Creates tweens and shapes their progress. Each `Tweener` function captures the starting value
 * when it is called and hands `Custom` a function that sets the value for a given progress.
 * `Custom` registers the tween with the scheduler, which later calls that function with the result
 * of `Eased`. The setters return the same tween, so options can be chained onto the call that made
 * it.
 */
#include "engine/scene/tween.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/text.h"

namespace tarnwick {
namespace {

/// A fall and three ever smaller hops, each a parabola.
float OutBounce(float t) {
  // Since 7.5625 is 2.75 squared, this equals (2.75t - peak)² + 1 - height. The second arc starts
  // at 0.25 + 0.75 = 1, dips to 0.75 at its peak and returns to 1, where the next one takes over.
  const auto arc = [t](float peak, float height) {
    return 7.5625f * (t - peak / 2.75f) * (t - peak / 2.75f) + 1 - height;
  };
  if (t < 1 / 2.75f) return arc(0, 1);
  if (t < 2 / 2.75f) return arc(1.5f, 1 / 4.f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 1 / 16.f);
  return arc(2.625f, 1 / 64.f);
}

float Cube(float t) { return t * t * t; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Default:
      // Linear plus a bump that vanishes at both ends: 0.5 becomes 0.5875.
      return t + 0.35f * t * (1 - t);
    case Ease::Linear:
      return t;
    case Ease::InCubic:
      return Cube(t);
    case Ease::OutCubic:
      return 1 - Cube(1 - t);
    case Ease::InOutCubic:
      // Both halves give 0.5 in the middle, so the curve has no jump.
      return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

Tween& Tween::With(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::Unscaled() {
  unscaled_ = true;
  return *this;
}

Tween& Tween::Each(std::function<void()> step) {
  each_ = std::move(step);
  return *this;
}

Tween& Tween::Then(std::function<void()> completion) {
  completion_ = std::move(completion);
  return *this;
}

Tween& Tweener::Custom(float seconds, std::function<void(float)> apply) {
  Tween& tween = Scheduler::Get().AddTween();
  tween.owner_ = &owner_;
  tween.target_ = &target_;
  tween.duration_ = seconds;
  tween.apply_ = std::move(apply);
  // Nothing moves before the next frame, which leaves the caller time to chain its options.
  tween.firstFrame_ = Clock::Get().frame + 1;
  return tween;
}

// A tween never outlives its target, so these may hold the object by plain reference.

Tween& Tweener::Move(Vec3 to, float seconds) {
  // World positions are converted again at each step, so the path holds even if the parent moves
  // meanwhile.
  return Custom(seconds, [&object = target_, from = target_.Position(), to](float t) {
    object.SetPosition(Lerp(from, to, t));
  });
}

Tween& Tweener::MoveX(float to, float seconds) {
  return Custom(seconds, [&object = target_, from = target_.Position().x, to](float t) {
    // Reads y and z afresh each time, so that something else may move the object along them.
    Vec3 position = object.Position();
    position.x = Lerp(from, to, t);
    object.SetPosition(position);
  });
}

Tween& Tweener::MoveLocal(Vec3 to, float seconds) {
  return Custom(seconds, [&object = target_, from = target_.localPosition, to](float t) {
    object.localPosition = Lerp(from, to, t);
  });
}

Tween& Tweener::Rotate(float toDegrees, float seconds) {
  return Custom(seconds, [&object = target_, from = target_.localRotation, toDegrees](float t) {
    object.localRotation = Lerp(from, toDegrees, t);
  });
}

Tween& Tweener::Scale(Vec2 to, float seconds) {
  return Custom(seconds, [&object = target_, from = target_.localScale, to](float t) {
    object.localScale = Lerp(from, to, t);
  });
}

Tween& Tweener::Punch(Vec2 amount, float seconds) {
  const auto wobble = [&object = target_, rest = target_.localScale, amount](float t) {
    // Three half swings that fade out: the sine is 0 at the start and `1 - t` is 0 at the end, so
    // the scale returns to `rest`. At t = 1/6 the sine is 1 and 5/6 of `amount` is added.
    object.localScale = rest + amount * (std::sin(3 * kPi * t) * (1 - t));
  };
  return Custom(seconds, wobble).With(Ease::Linear);
}

Tween& Tweener::Fade(Graphic& graphic, float toAlpha, float seconds) {
  return Custom(seconds, [graphic = Ref(&graphic), from = graphic.color.a, toAlpha](float t) {
    graphic->color.a = Lerp(from, toAlpha, t);
  });
}

Tween& Tweener::Volume(AudioSource& source, float to, float seconds) {
  return Custom(seconds, [source = Ref(&source), from = source.volume, to](float t) {
    source->volume = Lerp(from, to, t);
  });
}

Tween& Tweener::Type(Text& label, const std::string& text, float seconds) {
  label.SetText(text);
  // Hides the text at once, as the first step comes only in the next frame.
  label.revealed = 0;
  return Custom(seconds, [label = Ref(&label)](float t) { label->revealed = t; });
}

// Ends the target's tweens whichever component started them, and their completions are not called.
void Tweener::Kill() { Scheduler::Get().KillTweens(target_); }

}  // namespace tarnwick
