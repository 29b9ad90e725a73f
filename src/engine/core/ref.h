#pragma once

#include <memory>

namespace tarnwick {

/// Base of everything a `Ref` can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() { Expire(); }
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowMissing();

/// A checked handle: it tests as false once its target is destroyed. Following a missing one
/// abandons the callback or routine that did so, and the engine logs whose step was skipped.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->Tracked::alive_ : nullptr) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) ThrowMissing();
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace tarnwick
