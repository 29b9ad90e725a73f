#pragma once

#include <optional>

#include "game/level/bases.h"

namespace tarnwick {

/// The pending drop that a dragged inventory item carries. Targets arm it while it is over them.
class ObjectEventNext : public ObjectBase {
 public:
  void SetEvent(const Drop& drop, Interactive& target);
  void Disarm();
  bool Ready() const { return drop_.has_value(); }

  /// Fires the drop: the girl acts, the case is chosen, and the target reacts.
  void CallGameManager();

 private:
  std::optional<Drop> drop_;
  Ref<Interactive> objAction;
};

}  // namespace tarnwick
