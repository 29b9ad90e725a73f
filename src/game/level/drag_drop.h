#pragma once

#include "engine/ui/pointer.h"
#include "game/data/enums.h"

namespace tarnwick {

class Collider;
class GridLayout;
class Image;
class ObjectEventNext;
class OnTop;

/// The inventory bar. Its children are the slots.
class DragDropContainer : public Component {
 public:
  void Declare(Fields& f) override;
  /// Numbers the slots and lays them out.
  void InitializeDragDrop();
  /// An item in the player's hand springs back.
  void CancelDrag() const;

  Ref<GridLayout> grid;
  /// How long the grid stays still after a miss.
  float autoMoveSpeed = 0.2f;
  bool isDragging = false;
};

/// A slot of the bar.
class DragDropObject : public Component {
 public:
  void Declare(Fields& f) override;
  void SetAva(EnumObject item);

  EnumObject enumObject{};
  Ref<Image> imgAva;
  int objectOrder = 0;
};

/// The icon in a slot, which the player drags into the room.
class DragDrop : public Draggable {
 public:
  void Awake() override;
  void OnDragBegin(Vec2 pressedAt) override;
  void OnDrag(Vec2 position) override;
  void OnDragEnd() override;
  void OnDragCancel() override;

 private:
  void SetHeld(bool held);

  Ref<DragDropContainer> dragDropContainer;
  Ref<ObjectEventNext> objectEvent;
  Ref<Collider> collider_;
  Ref<OnTop> onTop_;
  Vec3 dragDropOriginalPosition;
  Vec2 dragDeltaBeginPosition;
};

}  // namespace tarnwick
