/*
 * Runs the inventory bar and the dragging of its icons. A drag starts in `OnDragBegin`, follows
 * the pointer in `OnDrag`, and finishes either in `OnDragEnd`, which spends the item if its
 * `ObjectEventNext` is ready, or in `OnDragCancel`. The grid is off from the start of a drag until
 * the item is used or a short delay after a miss has passed.
 */
#include "game/level/drag_drop.h"

#include "engine/content/registry.h"
#include "engine/scene/collider.h"
#include "engine/ui/image.h"
#include "game/core/object_pooling.h"
#include "game/level/game_manager.h"
#include "game/level/object_event_next.h"

namespace tarnwick {

REGISTER(DragDropContainer);
REGISTER(DragDropObject);
REGISTER(DragDrop);

void DragDropContainer::Declare(Fields& f) {
  f.Optional(FIELD(autoMoveSpeed));
  grid = object().Get<GridLayout>();
  if (!grid) f.source().Fail("the bar needs a GridLayout");
}

// Orders follow the bar's children, hidden ones included. While a drag has the grid off, the slots
// are renumbered but stay where they are.
void DragDropContainer::InitializeDragDrop() {
  dragDropObjects.assign(object().children().begin(), object().children().end());
  int order = 0;
  for (Object* slot : dragDropObjects) Ref(slot->Get<DragDropObject>())->objectOrder = order++;
  if (grid->enabled) grid->Arrange();
}

// Does nothing unless an icon is held, so an ordinary press is left alone.
void DragDropContainer::CancelDrag() const {
  if (isDragging) Input::Get().CancelPress();
}

void DragDropObject::Declare(Fields& f) { f.Required(FIELD(imgAva)); }

void DragDropObject::SetAva(EnumObject item) {
  enumObject = item;
  // An item without an icon must still be usable.
  Guarded([&] { imgAva->picture = ObjectPooling::GetSpriteObject(item); });
  // `Interactive` recognises a dragged item by this tag and then reads its `ObjectEventNext`, so
  // both belong on the icon, not on the slot.
  imgAva->object().tag = ObjectTag::ObjectDrag;
  Ref(imgAva->object().Get<ObjectEventNext>())->enumObject = item;
}

void DragDrop::Awake() {
  dragDropContainer = object().GetInParents<DragDropContainer>();
  objectEvent = object().Get<ObjectEventNext>();
  collider_ = object().Get<Collider>();
  onTop_ = object().Get<OnTop>();
  // Relative to the slot, so it still holds after the grid has moved the slot.
  dragDropOriginalPosition = object().localPosition;
  // At rest it must not touch the room, or props near the bar would see it hovering.
  collider_->enabled = onTop_->enabled = false;
}

void DragDrop::SetHeld(bool held) {
  dragDropContainer->isDragging = collider_->enabled = onTop_->enabled = held;
  if (!held) object().localPosition = dragDropOriginalPosition;
}

void DragDrop::OnDragBegin(Vec2 pressedAt) {
  dragDropContainer->grid->enabled = false;
  dragDeltaBeginPosition = pressedAt;
  // Must come before the check below, since `CancelDrag` acts only while `isDragging` is set.
  SetHeld(true);
  // The press may have begun just before the blocker rose.
  if (Manager().canClickAction || Manager().IsOver()) dragDropContainer->CancelDrag();
}

void DragDrop::OnDrag(Vec2 position) {
  // Measured from the press, so errors do not add up; y is flipped. With a slot scale of 2, a
  // pointer going from (100, 100) to (150, 80) moves the icon by (25, 10).
  const Vec2 delta = (position - dragDeltaBeginPosition) * Vec2{1, -1};
  object().localPosition =
      dragDropOriginalPosition + Vec3(delta / object().parent()->localScale.x, 0);
}

void DragDrop::OnDragEnd() {
  if (!objectEvent->Ready()) return OnDragCancel();
  SetHeld(false);
  object().parent()->SetActive(false);
  dragDropContainer->grid->enabled = true;
  // Called last, so the event finds nothing held, the used slot hidden and the grid on again.
  objectEvent->CallGameManager();
  PlaySoundFX(Clip::tink);
}

void DragDrop::OnDragCancel() {
  SetHeld(false);
  objectEvent->Disarm();
  PlaySoundFX(objectEvent->enumObject == EnumObject::Test ? Clip::Test_miss
                                                          : Clip::TransitionComplex);
  // The player may have picked up another icon during the delay; the grid then has to stay off.
  After(dragDropContainer->autoMoveSpeed,
        [this] { dragDropContainer->grid->enabled = !dragDropContainer->isDragging; });
}

}  // namespace tarnwick
