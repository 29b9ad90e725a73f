/*
 * Drives routines and tweens from two lists that may grow while they are walked. `Resume` runs the
 * routines due at one moment of the frame, and `AdvanceTweens` moves the tweens by the clock's
 * delta; both remove finished entries only after the walk. Resuming a routine uses its owner
 * unchecked, so `DropOrphans` must run after components are destroyed and before the next
 * `Resume`.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace tarnwick {

void Scheduler::Start(Component& owner, Routine routine) {
  Continue(routines_.emplace_back(Running{&owner, std::move(routine)}));
}

void Scheduler::Continue(Running& running) {
  const Routine::Handle handle = running.routine.handle();
  // An exception leaves the coroutine at its final suspend point, so after the error is logged
  // `done()` is true and `Resume` removes it.
  running.owner->Guarded([&] { handle.resume(); });

  const Clock& clock = Clock::Get();
  const Wait& wait = handle.promise().wait;
  running.due = (wait.what == Wait::For::RealTime ? clock.realTime : clock.time) + wait.seconds;
  running.frame = clock.frame;
  running.pass = pass_;
}

bool Scheduler::IsDue(const Running& running, Moment moment) const {
  const Routine::Handle handle = running.routine.handle();
  // A routine started or resumed in this pass waits for a later one; otherwise a new wait for a
  // fixed step would be met at once by the step in progress.
  if (handle.done() || running.pass == pass_) return false;
  const Clock& clock = Clock::Get();
  const bool laterFrame = moment == Moment::Frame && clock.frame > running.frame;
  switch (handle.promise().wait.what) {
    case Wait::For::Time:
      // Needing a later frame as well means that even `Seconds(0)` waits for the next one.
      return laterFrame && clock.time + Clock::kTolerance >= running.due;
    case Wait::For::RealTime:
      return laterFrame && clock.realTime + Clock::kTolerance >= running.due;
    case Wait::For::NextFrame:
      return laterFrame;
    case Wait::For::FixedStep:
      return moment == Moment::FixedStep;
    case Wait::For::EndOfFrame:
      return moment == Moment::EndOfFrame;
  }
  return false;
}

void Scheduler::Resume(Moment moment) {
  ++pass_;
  for (Running& running : routines_) {
    if (IsDue(running, moment)) Continue(running);
  }
  routines_.remove_if([](const Running& running) { return running.routine.handle().done(); });
}

void Scheduler::KillTweens(const Object& target) {
  // Only marks them, so a tween's own callback may call this during `AdvanceTweens`.
  for (Tween& tween : tweens_) tween.ended_ |= tween.target_ == &target;
}

void Scheduler::AdvanceTweens() {
  const Clock& clock = Clock::Get();
  for (Tween& tween : tweens_) {
    tween.ended_ |= !tween.owner_ || !tween.target_;
    if (tween.ended_ || clock.frame < tween.firstFrame_) continue;

    tween.elapsed_ += tween.unscaled_ ? clock.realDelta : clock.delta;
    const bool finished = tween.elapsed_ + Clock::kTolerance >= tween.duration_;
    // Set before the callbacks, so that a tween whose last step throws still ends.
    tween.ended_ = finished;
    tween.owner_->Guarded([&] {
      tween.apply_(
          finished ? 1 : Eased(tween.ease_, static_cast<float>(tween.elapsed_ / tween.duration_)));
      if (tween.each_) tween.each_();
      if (finished && tween.completion_) tween.completion_();
    });
  }
  tweens_.remove_if([](const Tween& tween) { return tween.ended_; });
}

bool Scheduler::IsBusyWith(bool (*matters)(const Component&)) const {
  const auto counts = [&](const Component* owner) { return owner && matters(*owner); };
  return std::ranges::any_of(routines_, counts, &Running::owner) ||
         std::ranges::any_of(tweens_, counts, &Tween::owner_);
}

void Scheduler::DropOrphans() {
  routines_.remove_if([](const Running& running) { return !running.owner; });
}

}  // namespace tarnwick
