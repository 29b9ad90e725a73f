/*
 * Turns scripted action lists, taps and dragged items into `ChangeAnim` calls. The latest list
 * stays in `listActionCur`, where a later step can look up an entry, as `DelayTakeBathtup` does.
 * Most of the handlers first test `currentAction`, so a tap or drop that doesn't fit what she is
 * doing changes nothing.
 */
#include "game/player/player_controller.h"

#include "game/level/game_manager.h"
#include "game/level/level.h"
#include "game/level/object_event_next.h"

namespace tarnwick {

using enum EnumActionPlayer;

void PlayerController::ChangeAnimLater(EnumActionPlayer action) {
  Later([this, action] { ChangeAnim(action); });
}

void PlayerController::StartAction(const std::vector<ActionPlayer>& actions) {
  if (actions.empty()) return;
  listActionCur = actions;
  ChangeAnim(actions[0].enumActionPlayer, actions[0].posAction, actions[0].posHideTest);
}

void PlayerController::PlayListAction(const std::vector<ActionPlayer>& actions) {
  if (actions.empty()) return;
  listActionCur = actions;
  Component::Run(DelayPlayAction());
}

Routine PlayerController::DelayPlayAction() {
  // Another list may take this one's place between two entries.
  const size_t count = listActionCur.size();
  // `count` keeps this run from going on into a longer list, and the live size keeps `i` in range
  // in a shorter one. If two entries replace three after the first pause, entry 1 of the new list
  // is performed and the loop ends.
  for (size_t i = 0; i < count && i < listActionCur.size(); ++i) {
    // A copy, since the list may be replaced while the entry is still in use.
    const ActionPlayer entry = listActionCur[i];
    ChangeAnim(entry.enumActionPlayer, entry.posAction, entry.posHideTest);
    if (entry.endStep && entry.iDListStep != IDListStep::None) {
      Manager().ChooseCase(entry.iDListStep);
      Manager().StartFindTest();
    }
    co_await Seconds(GameConstant::timeDelay);
  }
}

void PlayerController::SetActionNext(EnumActionPlayer action, Object* spot) {
  enumActionPlayerNext = action;
  posActionNext = spot;
}

// Without an earlier `SetActionNext` the next action is `None`, which leaves her picture and place
// alone.
void PlayerController::SuppriseAfterTable() {
  if (currentAction == LyingUnderTable) ChangeAnim(enumActionPlayerNext, posActionNext);
}

void PlayerController::ClickAction() {
  const ActionClickShine* rule = level().GetActionClickShine(currentAction);
  if (!rule || rule->screenPlayTarget != Manager().screenPlayCur) return;
  canPickup = true;
  ChangeAnim(rule->enumActionResult);
  // Comes after `ChangeAnim`, which is given no spot here and so doesn't move her itself.
  if (const Step* step = level().GetStep(rule->idlisStep)) SetPosParent(&step->object());
}

void PlayerController::Hover(ObjectEventNext& item) {
  tagCur = item.enumObject;
  const bool wearable = IsOneOf(tagCur, EnumObject::HandsomeMask, EnumObject::Respiratior);
  // `tagCur` is set even when the item is disarmed, so `ShowTest` tests her action again.
  wearable&& currentAction == FindPosHide ? Arm(item, {}) : item.DisarmFrom(*this);
}

void PlayerController::ShowTest() {
  if (currentAction != FindPosHide) return;
  if (tagCur == EnumObject::HandsomeMask) {
    ChangeAnim(FindPosHide_WithMask);
    PostEvent(EventID::ShineHasMask);
  } else if (tagCur == EnumObject::Respiratior) {
    ChangeAnim(IdleWithRespiratior);
    PostEvent(EventID::PlayerTakeRespiratior);
  }
}

}  // namespace tarnwick
