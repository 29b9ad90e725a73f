/*
 * Keeps a two-way switch and its pair of displayed objects in step, whether a tap or other code
 * sets it.
 */
#include "engine/ui/toggle.h"

#include "engine/content/fields.h"

namespace tarnwick {

REGISTER(Toggle);

void Toggle::Declare(Fields& f) {
  f.Optional("onClick", onClick_);
  f.Optional("whenOn", whenOn_);
  f.Optional("whenOff", whenOff_);
}

void Toggle::OnClick() {
  SetOn(!on_);
  onClick_();
}

void Toggle::SetOn(bool on) {
  // Setting the value it already has ends here, so onValueChanged hears real changes only.
  if (std::exchange(on_, on) == on) return;
  ShowValue();
  if (onValueChanged) onValueChanged(on);
}

void Toggle::ShowValue() const {
  SetShown(whenOn_, on_);
  SetShown(whenOff_, !on_);
}

}  // namespace tarnwick
