#pragma once

#include <optional>

#include "game/level/bases.h"

namespace tarnwick {

/// The pending drop that a dragged inventory item carries. Targets arm it while it is over them.
class ObjectEventNext : public ObjectBase {
 public:
  void Declare(Fields& f) override;
  void OnTriggerExit(Object& other) override;

  void SetEvent(const Drop& drop, Interactive& target);
  void Disarm();
  /// Leaves it alone if another target armed it.
  void DisarmFrom(const Interactive& target);
  /// The girl takes these as her action list when she acts on the drop.
  void SetListAction(std::vector<ActionPlayer> actions) { listActionPlayer = std::move(actions); }
  bool Ready() const { return drop_.has_value(); }

  /// Fires the drop: the girl acts, the case is chosen, and the target reacts.
  void CallGameManager();

 private:
  std::optional<Drop> drop_;
  Ref<Interactive> objAction;
  std::vector<ActionPlayer> listActionPlayer;
};

}  // namespace tarnwick
