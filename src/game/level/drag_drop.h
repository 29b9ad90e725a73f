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

  // Putting the slots in another order (drag_drop_order.cpp). Hidden slots count.
  /// The middle of a cell, from the bar's top left corner.
  Vec2 TablePosition(int order) const;
  int Rows() const;
  /// -1 for an object that is no slot.
  int GetObjectOrder(const Object& slot) const;
  Object& GetObjectByOrder(int order) const { return *dragDropObjects.at(order); }
  void ChangeObjectByOrder(int a, int b) {
    std::swap(dragDropObjects.at(a), dragDropObjects.at(b));
  }
  /// Slides both to the cells of their orders, the first from `draggingHandler` if there is one.
  void ChangeObjectPosition(Object& dragObject, Object& replacedObject,
                            const Object* draggingHandler);

  std::vector<Ref<Object>> dragDropObjects;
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

  /// The order of the slot whose cell is nearest to the icon.
  int GetDragEndOrder() const;
  /// Rounds to an index below `limit`, halves up.
  static int GetClosetInteger(float value, int limit);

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
