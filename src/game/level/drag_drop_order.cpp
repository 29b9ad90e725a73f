/*
 * Works out where the slots of the bar belong and which slot a dragged icon is nearest to.
 * `TablePosition` turns an order into a place and `GetDragEndOrder` goes the other way, both with
 * the grid's columns, cell size and spacing. The order of a slot is its index in
 * `dragDropObjects`.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "game/level/drag_drop.h"

namespace tarnwick {
namespace {

// The bar's own origin is its middle: a bar of 400 by 100 has this corner at (-200, 50).
Vec2 TopLeftOf(const Object& bar) { return bar.size * Vec2{-0.5f, 0.5f}; }

}  // namespace

// With 4 columns, cells of 100 by 100 and a spacing of 10, order 5 is row 1, column 1, at (160,
// -160).
Vec2 DragDropContainer::TablePosition(int order) const {
  const int row = order / grid->Columns(), column = order % grid->Columns();
  const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
  return ((grid->cellSize + grid->spacing) * cell + grid->cellSize / 2) * Vec2{1, -1};
}

// Rounds up: 9 slots in 4 columns take 3 rows.
int DragDropContainer::Rows() const {
  return (static_cast<int>(dragDropObjects.size()) + grid->Columns() - 1) / grid->Columns();
}

int DragDropContainer::GetObjectOrder(const Object& slot) const {
  const auto found = std::ranges::find(dragDropObjects, &slot, &Ref<Object>::get);
  return found == dragDropObjects.end() ? -1 : static_cast<int>(found - dragDropObjects.begin());
}

// Orders are read from `dragDropObjects`, so swap the two with `ChangeObjectByOrder` first. Both
// must be slots of this bar.
void DragDropContainer::ChangeObjectPosition(Object& dragObject, Object& replacedObject,
                                             const Object* draggingHandler) {
  if (draggingHandler) dragObject.SetPosition(draggingHandler->Position());
  for (Object* slot : {&dragObject, &replacedObject}) {
    const int order = GetObjectOrder(*slot);
    Ref(slot->Get<DragDropObject>())->objectOrder = order;
    slot->SetSiblingIndex(order);
    Animate(*slot).MoveLocal({TopLeftOf(object()) + TablePosition(order), 0}, autoMoveSpeed);
  }
}

// For a limit of 3, 1.5 gives 2, 2.6 is held at 2 and -0.7 at 0. The lower bound is applied last,
// so a limit of 0 gives 0.
int DragDrop::GetClosetInteger(float value, int limit) {
  return std::max(0, std::min(static_cast<int>(std::floor(value + 0.5f)), limit - 1));
}

int DragDrop::GetDragEndOrder() const {
  const DragDropContainer& bar = *dragDropContainer;
  // The icon's place is relative to its slot; the slot's matrix brings it into the bar's space.
  const Vec2 inBar = object().parent()->LocalMatrix() * object().localPosition.xy();
  // Measured from the middle of the first cell, so that rounding finds the nearest middle.
  const Vec2 fromFirst = inBar - TopLeftOf(bar.object()) - bar.TablePosition(0);
  const Vec2 pitch = bar.grid->cellSize + bar.grid->spacing;
  const int column = GetClosetInteger(fromFirst.x / pitch.x, bar.grid->Columns());
  const int row = GetClosetInteger(-fromFirst.y / pitch.y, bar.Rows());
  // The last row may be short: with 9 slots in 4 columns, row 2, column 3 would be 11 and becomes
  // 8.
  return std::min(column + row * bar.grid->Columns(),
                  static_cast<int>(bar.dragDropObjects.size()) - 1);
}

}  // namespace tarnwick
