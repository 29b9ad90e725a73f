#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarnwick {

class AudioSource;
class Component;
class Graphic;
class Object;
class Text;

/// `Default` slows a little toward the end: gentle enough that a walker's feet do not skate.
enum class Ease { Default, Linear, InCubic, OutCubic, InOutCubic, InBounce, OutBounce };

float Eased(Ease ease, float t);

/// A running tween. Set its options in the statement that starts it; do not keep the reference.
class Tween {
 public:
  Tween& With(Ease ease);
  /// Runs on real time, whatever the time scale.
  Tween& Unscaled();
  /// Called after each step of the tween.
  Tween& Each(std::function<void()> step);
  /// Called when it ends, unless it was killed.
  Tween& Then(std::function<void()> completion);

 private:
  friend class Scheduler;
  friend class Tweener;

  Ref<Component> owner_;
  Ref<Object> target_;
  std::function<void(float)> apply_;
  std::function<void()> each_, completion_;
  double elapsed_ = 0;
  float duration_ = 0;
  int64_t firstFrame_ = 0;
  Ease ease_ = Ease::Default;
  bool unscaled_ = false, ended_ = false;
};

/// Starts tweens on one object: `Animate().MoveX(3, 2).Then(...)`. Each begins from the value at
/// the moment of the call.
class Tweener {
 public:
  Tweener(Component& owner, Object& target) : owner_(owner), target_(target) {}

  Tween& Move(Vec3 to, float seconds);
  Tween& MoveX(float to, float seconds);
  Tween& MoveLocal(Vec3 to, float seconds);
  Tween& Rotate(float toDegrees, float seconds);
  Tween& Scale(Vec2 to, float seconds);
  /// Swells by `amount` and wobbles back to the present scale.
  Tween& Punch(Vec2 amount, float seconds);
  Tween& Fade(Graphic& graphic, float toAlpha, float seconds);
  Tween& Volume(AudioSource& source, float to, float seconds);
  /// Reveals `text` letter by letter.
  Tween& Type(Text& label, const std::string& text, float seconds);
  /// `apply` is given the eased progress, from 0 to 1.
  Tween& Custom(float seconds, std::function<void(float)> apply);

  /// Stops every tween on the object where it is, whoever started it.
  void Kill();

 private:
  Component& owner_;
  Object& target_;
};

}  // namespace tarnwick
