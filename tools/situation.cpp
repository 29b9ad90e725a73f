/*
 * Writes the level in play as one text that can be compared: first the manager's fields and the
 * girl's action, then the drag slots, then a line for each interactive object in the level, the
 * girl and the searcher.
 */
#include "tools/situation.h"

#include <fmt/core.h>

#include <set>

#include "engine/scene/collider.h"
#include "game/characters/family/mama.h"
#include "game/level/drag_drop.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"
#include "tools/playthrough.h"

namespace tarnwick {

std::string DescribeSituation() {
  const GameManager& manager = Manager();
  std::string text =
      fmt::format("{} {} {} {} {} {}", NameOf(manager.m_stateGame), NameOf(manager.screenPlayCur),
                  NameOf(manager.idListStepChoose), manager.canClickAction, manager.cannotMoveCam,
                  NameOf(Girl().currentAction));

  // Sorting drops the order of the slots, while a multiset still tells two equal slots from one.
  std::multiset<std::string> slots;
  for (const auto& slot : manager.listDragObjects)
    slots.insert((slot->IsLive() ? " +" : " -") + NameOf(slot->enumObject));
  for (const std::string& slot : slots) text += slot;

  // Whatever is still moving would make every moment a situation of its own.
  const bool atRest = Playthrough::IsAtRest();
  // Objects without an Interactive add nothing. Visibility, state and collider are told even in
  // motion; animator state and position only at rest, rounded so that 2.6 and 3.4 both read 3.
  const auto describe = [&](const Object& object) {
    const auto* thing = object.Get<Interactive>();
    if (!thing) return;
    text += fmt::format("\n{} {} {} {}", object.name, object.IsShown(), thing->StateName(),
                        thing->canPickup);
    if (const auto* collider = object.Get<Collider>()) text += collider->enabled ? " on" : " off";
    if (!atRest) return;
    if (const auto* animator = object.Get<Animator>()) text += animator->State();
    text +=
        fmt::format(" {} {}", std::lround(object.Position().x), std::lround(object.Position().y));
  };
  manager.levelCur->object().ForEachInTree(describe);
  describe(Girl().object());
  describe(Searcher().object());
  return text;
}

}  // namespace tarnwick
