/*
 * Shrinks its object while pressed and runs its handler on a click, unless switched off.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace tarnwick {

REGISTER(Button);

void Button::Declare(Fields& f) {
  f.Optional("onClick", onClick_);
  f.Optional("disabledPicture", disabledPicture_);
  f.Optional("pressedScale", pressedScale_);
  if (pressedScale_ <= 0) f.source().Fail("expected a pressedScale above 0");
}

void Button::OnPressed(bool down) {
  // A scale of 1 sinks to 0.93 and returns to 1. Undoing comes first, so two presses in a row
  // cannot sink it twice.
  Vec2& scale = object().localScale;
  // If a tween or a layout has set the scale meanwhile, theirs stands.
  if (restingScale_ && scale == *restingScale_ * pressedScale_) scale = *restingScale_;
  restingScale_.reset();
  if (down && interactable_) restingScale_ = std::exchange(scale, scale * pressedScale_);
}

void Button::OnClick() {
  if (interactable_) onClick_();
}

void Button::SetInteractable(bool interactable) {
  // The swap below is a toggle: a repeated call would bring back the wrong picture, so only a real
  // change gets through.
  if (std::exchange(interactable_, interactable) == interactable) return;
  Image* image = object().Get<Image>();
  if (image && disabledPicture_) std::swap(image->picture, disabledPicture_);
}

}  // namespace tarnwick
