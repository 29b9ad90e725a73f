#pragma once

#include <functional>

#include "engine/content/registry.h"
#include "engine/ui/pointer.h"

namespace tarnwick {

/// A switch that flips when it is tapped, and shows one of two objects.
class Toggle : public Pressable {
 public:
  void Declare(Fields& f) override;
  void Awake() override { ShowValue(); }
  /// Flips the value first, so that the handler finds the new one.
  void OnClick() override;

  void SetOn(bool on);

  std::function<void(bool)> onValueChanged;

 private:
  void ShowValue() const;

  Handler onClick_;
  Ref<Object> whenOn_, whenOff_;
  bool on_ = false;
};

}  // namespace tarnwick
