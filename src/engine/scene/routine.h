#pragma once

#include <coroutine>
#include <utility>

namespace tarnwick {

/// What a routine can `co_await`. Made by the functions below.
struct Wait {
  enum class For { Time, RealTime, NextFrame, FixedStep, EndOfFrame };

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().wait = *this;
  }
  void await_resume() const {}

  For what = For::NextFrame;
  float seconds = 0;
};

inline Wait Seconds(float seconds) { return {Wait::For::Time, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::For::NextFrame}; }
inline Wait NextFixedStep() { return {Wait::For::FixedStep}; }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }

/// A timed step written as a coroutine; does nothing until given to `Component::Run`.
///
/// A routine takes its parameters by value and is never a capturing lambda. g++ 12 miscompiles a
/// braced list or a capturing lambda inside a `co_await` expression: name it first.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait wait;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace tarnwick
