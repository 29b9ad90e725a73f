/*
 * Holds the shared behaviour of a level's objects and characters: clicking starts the girl's
 * actions, picking up opens the popup and removes the object. Declare and Check deal with the
 * authored data, Awake settles the depth.
 */
#include "game/level/bases.h"

#include "base/log.h"
#include "game/core/object_pooling.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"

namespace tarnwick {

void ObjectBase::Declare(Fields& f) {
  f.Optional(FIELD(enumObject));
  Interactive::Declare(f);
}

void ObjectBase::DepthFromOrder() {
  const Drawing* sprite = object().Get<Drawing>();
  // A higher drawing order gives a lower z: order 5 lands at -5. Without a Drawing the position
  // stays as placed.
  if (sprite) object().SetPosition({GetPosition().xy(), static_cast<float>(-sprite->order)});
}

void ObjectToClick::ClickAction() {
  canPickup = true;
  Girl().StartAction(listAction);
}

void ObjectToClickTwoWays::Declare(Fields& f) {
  ObjectToClick::Declare(f);
  f.Optional(FIELD(listAction2));
}

void ObjectToClickTwoWays::Check() {
  ObjectToClick::Check();
  // The second list needs its own pass over the step cases.
  for (const ActionPlayer& action : listAction2) ExpectCase(action.iDListStep);
}

void PickObject::Check() {
  ObjectBase::Check();
  // An object already marked here needs neither an item nor an icon.
  if (canPickup) return;
  if (enumObject == EnumObject::None) Complain("it needs an enumObject to give");
  ExpectIcon(enumObject);
}

void PickObject::Awake() {
  ObjectBase::Awake();
  if (!KeepsPlacedDepth()) DepthFromOrder();
}

void PickObject::Pickup() {
  canPickup = true;
  log::Debug("Pickup object = {}", NameOf(enumObject));
  Manager().PopupPickup(enumObject);
  DisActive();
}

void BaseCharacter::Declare(Fields& f) {
  Interactive::Declare(f);
  f.Optional(FIELD(nameCharacter));
  m_sprite = object().Get<Drawing>();
  // Added by code, so PlaySound has a source without one being authored.
  audioSource = &object().Add<AudioSource>();
}

void BaseCharacter::Awake() {
  Interactive::Awake();
  DepthFromHeight();
}

void BaseCharacter::PlaySound(Clip clip, bool isLoop) {
  ObjectPooling::SoundManager->PlayOn(*audioSource, clip, isLoop);
}

}  // namespace tarnwick
