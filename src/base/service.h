#pragma once

namespace tarnwick {

/// Base of the things of which one exists at a time. Whoever constructs one owns it; everyone
/// else reaches it through `Get`.
template <class T>
class Service {
 public:
  static T& Get() { return *Find(); }
  /// Null when none exists.
  static T* Find() { return static_cast<T*>(current_); }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() { current_ = this; }
  ~Service() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace tarnwick
