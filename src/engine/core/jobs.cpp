#include "engine/core/jobs.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tarnwick {

struct Jobs::Pool {
  struct Job {
    std::function<void()> work, done;
    Urgency urgency;
  };

  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    const auto hasWork = [this] { return !loading.empty() || !idle.empty(); };
    while (wake.wait(lock, stop, hasWork) && !stop.stop_requested()) {
      auto& queue = loading.empty() ? idle : loading;
      std::list<Job> mine;
      mine.splice(mine.end(), queue, queue.begin());
      lock.unlock();
      mine.front().work();
      lock.lock();
      finished.splice(finished.end(), mine);
    }
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::list<Job> loading, idle, finished;
  std::vector<std::jthread> threads;
};

Jobs::Jobs(int threads) : pool_(std::make_unique<Pool>()) {
  for (int i = 0; i < threads; ++i) {
    pool_->threads.emplace_back([this](const std::stop_token& stop) {
      pool_->Serve(stop);
      // SDL keeps an error message for every thread that calls it, and frees it itself only for
      // the threads it started.
      SDL_TLSCleanup();
    });
  }
}

Jobs::~Jobs() { Stop(); }

void Jobs::Submit(std::function<void()> work, std::function<void()> done, Urgency urgency) {
  if (urgency == Urgency::Loading) ++loading_;
  const std::lock_guard lock(pool_->mutex);
  auto& queue = pool_->threads.empty()        ? pool_->finished
                : urgency == Urgency::Loading ? pool_->loading
                                              : pool_->idle;
  queue.push_back({std::move(work), std::move(done), urgency});
  pool_->wake.notify_one();
}

void Jobs::DeliverCompletions() {
  std::list<Pool::Job> due;
  {
    const std::lock_guard lock(pool_->mutex);
    due.swap(pool_->finished);
  }
  for (const auto& job : due) {
    if (pool_->threads.empty()) job.work();
    if (job.urgency == Urgency::Loading) --loading_;
    job.done();
  }
}

void Jobs::Abandon() {
  {
    const std::lock_guard lock(pool_->mutex);
    pool_->loading.clear();
    pool_->idle.clear();
    pool_->finished.clear();
  }
  for (std::jthread& thread : pool_->threads) {
    thread.request_stop();
    thread.detach();
  }
  // A thread still at its work goes back to the pool when it is done, so the pool stays: held
  // from here, it is no leak.
  static auto* const abandoned = new std::vector<std::unique_ptr<Pool>>;
  abandoned->push_back(std::exchange(pool_, std::make_unique<Pool>()));
  loading_ = 0;
}

void Jobs::Stop() {
  pool_->threads.clear();
  pool_->loading.clear();
  pool_->idle.clear();
  pool_->finished.clear();
  loading_ = 0;
}

}  // namespace tarnwick
