/*
 * Opens on a tap only from CloseHasShockPoster and reveals the sock and poster, while CloseAnim
 * shuts it to Close, where ClickAction does nothing.
 */
#include "game/props/click/new_main_door.h"

#include "engine/scene/collider.h"

namespace tarnwick {

NewMainDoor::NewMainDoor() { looks = {{Close, "Shut"}, {CloseHasShockPoster, "Shut"}}; }

void NewMainDoor::Declare(Fields& f) {
  Super::Declare(f);
  Needed(f, FIELD(objSock));
  Needed(f, FIELD(objPoster));
}

void NewMainDoor::ClickAction() {
  if (!Is(CloseHasShockPoster)) return;
  PlaySoundFX(Clip::click);
  canPickup = true;
  Become(Open);
  // CloseAnim does not turn the collider back on.
  Ref(object().Get<Collider>())->enabled = false;
  objSock->SetActive(true);
  objPoster->SetActive(true);
}

void NewMainDoor::CloseAnim() {
  Become(Close);
  const Ref<Drawing> sprite = object().Get<Drawing>();
  sprite->layer = Layer::Player;
  sprite->order = 0;
}

REGISTER(NewMainDoor);

}  // namespace tarnwick
