#pragma once

#include <cstddef>
#include <vector>

namespace tarnwick {

/// Keeps a list of every `T` in existence, oldest first, for the step that drives them all.
template <class T>
class Listed {
 public:
  /// `visit` may create more of them; those are visited too.
  template <class Visit>
  static void ForEach(Visit visit) {
    for (size_t i = 0; i < all_.size(); ++i) visit(static_cast<T&>(*all_[i]));
  }

  Listed(const Listed&) = delete;
  Listed& operator=(const Listed&) = delete;

 protected:
  Listed() { all_.push_back(this); }
  ~Listed() { std::erase(all_, this); }

 private:
  static inline std::vector<Listed*> all_;
};

}  // namespace tarnwick
