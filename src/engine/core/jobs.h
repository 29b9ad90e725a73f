#pragma once

#include <functional>
#include <memory>

#include "base/service.h"

namespace tarnwick {

/// Runs slow work on other threads and its completion on the main one.
class Jobs : public Service<Jobs> {
 public:
  /// `Idle` work waits for the rest and does not hold up a load.
  enum class Urgency { Loading, Idle };

  /// With no threads, work is done when its completion is due: in the next frame, every time.
  explicit Jobs(int threads);
  ~Jobs();

  /// `work` must not throw. Both functions are destroyed on the main thread.
  void Submit(std::function<void()> work, std::function<void()> done,
              Urgency urgency = Urgency::Loading);
  void DeliverCompletions();
  bool IsLoading() const { return loading_ > 0; }
  /// Waits for running work and drops the rest.
  void Stop();
  /// Drops the work that has not started, and leaves running work to end on its own, never to be
  /// completed: for a process that is about to end. Later work runs on the main thread.
  void Abandon();

 private:
  struct Pool;
  std::unique_ptr<Pool> pool_;
  int loading_ = 0;
};

}  // namespace tarnwick
