/*
 * Holds the drop that a dragged item would cause, and carries it out when told to. A target arms
 * it through `SetEvent`, which replaces any earlier offer, and `CallGameManager` passes the drop
 * to the girl, the manager and last the target.
 */
#include "game/level/object_event_next.h"

#include "base/log.h"
#include "engine/content/registry.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"

namespace tarnwick {

REGISTER(ObjectEventNext);

void ObjectEventNext::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(listActionPlayer));
}

/// A target that was hidden under the item is no longer there to disarm it.
void ObjectEventNext::OnTriggerExit(Object& other) {
  if (objAction && &objAction->object() == &other) Disarm();
}

void ObjectEventNext::SetEvent(const Drop& drop, Interactive& target) {
  log::Debug("Sent Event {} isReady = True", NameOf(drop.action));
  drop_ = drop;
  objAction = &target;
}

void ObjectEventNext::Disarm() {
  log::Debug("Sent Event None isReady = False");
  drop_.reset();
  objAction = nullptr;
}

void ObjectEventNext::DisarmFrom(const Interactive& target) {
  if (objAction == &target) Disarm();
}

void ObjectEventNext::CallGameManager() {
  if (!drop_) return;
  log::Debug("CallGameManager");
  // A copy, so that the steps below work from the same values even if one of them disarms the
  // item.
  const Drop drop = *drop_;
  if (drop.actor == EnumCharacter::Shine) {
    log::Debug("{}", NameOf(drop.action));
    if (drop.action != EnumActionPlayer::None)
      Girl().ChangeAnim(drop.action, drop.stand, drop.hide);
    if (!listActionPlayer.empty()) Girl().listActionCur = listActionPlayer;
  }
  if (drop.iDListStep != IDListStep::None) Manager().ChooseCase(drop.iDListStep);
  if (drop.endCase) Manager().NotTouchScreen();
  // Reads `objAction` afresh, so a target that has been let go by now is not called.
  if (objAction) objAction->Guarded([this] { objAction->ShowTest(); });
}

}  // namespace tarnwick
