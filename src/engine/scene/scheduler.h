#pragma once

#include <list>

#include "base/service.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Resumes routines and advances tweens, each in the order they were started.
class Scheduler : public Service<Scheduler> {
 public:
  enum class Moment { Frame, FixedStep, EndOfFrame };

  void Start(Component& owner, Routine routine);
  void Resume(Moment moment);

  Tween& AddTween() { return tweens_.emplace_back(); }
  void KillTweens(const Object& target);
  void AdvanceTweens();

  /// Ends the routines of destroyed components.
  void DropOrphans();
  /// Something is waiting or moving on behalf of a component that `matters`.
  bool IsBusyWith(bool (*matters)(const Component&)) const;

 private:
  struct Running {
    Ref<Component> owner;
    Routine routine;
    double due = 0;
    int64_t frame = 0, pass = 0;  ///< When its present wait began.
  };

  void Continue(Running& running);
  bool IsDue(const Running& running, Moment moment) const;

  // Lists, because a step may start others while these are being walked.
  std::list<Running> routines_;
  std::list<Tween> tweens_;
  int64_t pass_ = 0;
};

}  // namespace tarnwick
