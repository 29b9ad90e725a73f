#include "game/player/player_controller.h"

#include "engine/content/registry.h"

namespace tarnwick {

class Shine : public PlayerController {};
REGISTER(Shine);

void PlayerController::ChangeAnim(EnumActionPlayer action, Object*, Object*) {
  currentAction = action;
}
void PlayerController::StartAction(const std::vector<ActionPlayer>& actions) {
  if (!actions.empty()) ChangeAnim(actions[0].enumActionPlayer);
}
void PlayerController::PlayListAction(const std::vector<ActionPlayer>& actions) {
  StartAction(actions);
}
void PlayerController::SetActionNext(EnumActionPlayer, Object*) {}
void PlayerController::SuppriseAfterTable() {}
void PlayerController::ChangeLayerSprite(Layer, int) {}
void PlayerController::StartWait_FindTest() {}
void PlayerController::BackFindPosHide() {}
void PlayerController::ChangeStatusWinGame() {}
void PlayerController::ChangeAnimSurprise(int) {}
void PlayerController::RunFear() {}
void PlayerController::SurpriseAndRun() {}

}  // namespace tarnwick
