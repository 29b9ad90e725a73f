#pragma once

#include <optional>

#include "engine/content/registry.h"
#include "engine/draw/picture.h"
#include "engine/ui/pointer.h"

namespace tarnwick {

/// Sinks while it is held and acts when it is released.
class Button : public Pressable {
 public:
  void Declare(Fields& f) override;
  void OnPressed(bool down) override;
  void OnClick() override;

  void SetInteractable(bool interactable);

 private:
  Handler onClick_;
  /// Stands in for the picture of the object's `Image` while the button is switched off.
  Asset<Picture> disabledPicture_;
  float pressedScale_ = 0.93f;
  bool interactable_ = true;
  /// While sunk, the scale to go back to.
  std::optional<Vec2> restingScale_;
};

}  // namespace tarnwick
