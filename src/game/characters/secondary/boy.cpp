/*
 * Supplies what two friends share: a click that starts the girl's actions and perhaps the search,
 * a soaking from a leaking hose, and the runs that follow fright or anger.
 */
#include "game/characters/secondary/boy.h"

#include "game/characters/family/mama.h"
#include "game/props/click/water_hose.h"

namespace tarnwick {

void Boy::EnterRunScare() { RunToward(Searcher().GetPosition().x, -kDistance, kSeconds); }

void Boy::ClickAction() {
  canPickup = true;
  Girl().StartAction(listAction);
  if (const Ref<Boy> other = Friend()) other->canPickup = true;
  // Only a list with a single entry, marked endStep, starts the search.
  if (listAction.size() == 1 && listAction.front().endStep) {
    Manager().ChooseCase(listAction.front().iDListStep);
    Manager().StartFindTest();
  }
}

void Boy::OnTriggerEnter(Object& other) {
  const WaterHose* hose = other.Get<WaterHose>();
  if (hose && hose->IsLeaking()) BecomeLater(Sit_Wet_Angry);
}

void Boy::RunWetAngry() {
  PlaySound(Clip::young_male_angry);
  Chase(Turn::First);
}

}  // namespace tarnwick
