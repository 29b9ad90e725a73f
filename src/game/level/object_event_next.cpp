#include "game/level/object_event_next.h"

#include "base/log.h"
#include "engine/content/registry.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"

namespace tarnwick {

REGISTER(ObjectEventNext);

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

void ObjectEventNext::CallGameManager() {
  if (!drop_) return;
  log::Debug("CallGameManager");
  const Drop drop = *drop_;
  if (drop.actor == EnumCharacter::Shine && drop.action != EnumActionPlayer::None) {
    log::Debug("{}", NameOf(drop.action));
    Girl().ChangeAnim(drop.action, drop.stand, drop.hide);
  }
  if (drop.iDListStep != IDListStep::None) Manager().ChooseCase(drop.iDListStep);
  if (drop.endCase) Manager().NotTouchScreen();
  if (objAction) objAction->Guarded([this] { objAction->ShowTest(); });
}

}  // namespace tarnwick
