/*
 * The behaviour shared by whatever in the room can be tapped, touched or have an item dragged onto
 * it. A tap goes through `OnTap` to `ClickAction`; a dragged item goes from the trigger calls to
 * `Hover`, and `Arm` puts an offer on it that `OnTriggerExit` takes back. The rest are helpers for
 * facing, moving, frightening the girl and checking a level's content.
 */
#include "game/level/interactive.h"

#include "engine/anim/animator.h"
#include "game/characters/family/mama.h"
#include "game/level/game_manager.h"
#include "game/level/level.h"
#include "game/level/object_event_next.h"
#include "game/player/player_controller.h"

namespace tarnwick {
namespace {

// Null for anything but an inventory icon, whose tag is set in `DragDropObject::SetAva`.
ObjectEventNext* DraggedItem(const Object& object) {
  return object.tag == ObjectTag::ObjectDrag ? object.Get<ObjectEventNext>() : nullptr;
}

}  // namespace

void Interactive::Declare(Fields& f) {
  f.Optional(FIELD(listAction));
  f.Optional(FIELD(canPickup));
  // Without the field, a child named `hide` serves as the default.
  if (!f.Optional(FIELD(posHideTest))) posHideTest = object().Find("hide");
  // Found now, because others may call on it while it is still hidden.
  anim = object().Get<Animator>();
}

void Interactive::Check() {
  for (const ActionPlayer& action : listAction) ExpectCase(action.iDListStep);
}

void Interactive::Awake() { vector3ScaleCur = object().localScale; }

void Interactive::OnTap() {
  // `CanClick` is true when input is blocked, hence the negation.
  if (!Manager().CanClick() && !canPickup) ClickAction();
}

void Interactive::OnTriggerEnter(Object& other) {
  if (ObjectEventNext* item = DraggedItem(other)) Hover(*item);
}

void Interactive::OnTriggerStay(Object& other) {
  // Offered again for as long as the item stays, so a target whose state changes meanwhile can
  // still answer it.
  if (ObjectEventNext* item = DraggedItem(other)) Hover(*item);
  if (other.tag == ObjectTag::Mama) OnSearcherTouch(Searcher().statusCur);
}

void Interactive::OnTriggerExit(Object& other) {
  ObjectEventNext* item = DraggedItem(other);
  // Only its own offer: the item may still be over another target, which armed it since.
  if (item) item->DisarmFrom(*this);
  // One setting forgets when any object leaves, the other only when a dragged item does.
  if (forgets == Forgets::WhenAnythingLeaves || (forgets == Forgets::WhenTheItemLeaves && item)) {
    tagCur = EnumObject::None;
  }
}

// `drop` is a copy, so filling in the default does not touch the caller's.
void Interactive::Arm(ObjectEventNext& item, Drop drop) {
  if (!drop.hide) drop.hide = posHideTest;
  item.SetEvent(drop, *this);
}

void Interactive::Listen(EventID eventID, std::function<void()> callback) {
  EventDispatcher::Instance().RegisterListener(
      eventID, *this, [callback = std::move(callback)](const EventParam&) { callback(); });
}

void Interactive::SetInteger(std::string_view parameter, int value) {
  anim->SetInteger(parameter, value);
}

void Interactive::Face(float x) {
  float& scale = object().localScale.x;
  scale = x < GetPosition().x ? -std::abs(scale) : std::abs(scale);
}

void Interactive::DepthFromHeight() {
  const Vec3 position = GetPosition();
  object().SetPosition({position.x, position.y, position.y});
}

// Goes a fixed distance toward `x` and may pass it: from 5 toward 2 with a distance of 4, it ends
// at 1.
Tween& Interactive::RunToward(float x, float distance, float seconds) {
  const float here = GetPosition().x;
  return Animate().MoveX(here > x ? here - distance : here + distance, seconds);
}

void Interactive::AlarmGirl() { Manager().posOtherCharacter = &object(); }

void Interactive::ScareGirl() {
  // Comes first, so that she already knows whom to flee from when she starts running.
  AlarmGirl();
  Girl().RunFear();
}

bool Interactive::IsInLevel() const { return object().GetInParents<Level>() != nullptr; }

Level& Interactive::level() const {
  // The girl and the searcher belong to the scene, not to the level's template.
  Level* own = object().GetInParents<Level>();
  return own ? *own : *Manager().levelCur;
}

void Interactive::ExpectCase(IDListStep id) const {
  // Characters that belong to the scene are left out: they are not part of the level's content,
  // and `level()` would need the manager's `levelCur` for them.
  if (IsInLevel()) level().ExpectCase(*this, id);
}

void Interactive::ExpectIcon(EnumObject item) const {
  if (item == EnumObject::None) return;  // A reaction row for a tap names no item.
  // Only a complaint, since `SetAva` keeps an item usable without its icon.
  if (!Assets::Get().Locate("art/items/" + NameOf(item) + ".svg")) {
    Complain("the item " + NameOf(item) + " has no icon");
  }
}

}  // namespace tarnwick
