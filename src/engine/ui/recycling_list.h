#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/scroll_area.h"

namespace tarnwick {

/// A row of equally wide cells, of which only those in sight have a view.
class RecyclingList : public ScrollArea {
 public:
  class Delegate {
   public:
    virtual int NumberOfCells() const = 0;
    virtual float CellSize() const = 0;
    /// Fills in a view from `TakeView` for a cell that is coming into sight.
    virtual Object& ViewOfCell(int index) = 0;

   protected:
    ~Delegate() = default;
  };

  void OnDragBegin(Vec2 pressedAt) override;
  void ScrollTo(Vec2 offset) override;

  /// Asks the delegate for everything again, and goes back to the start.
  void ReloadData();
  /// A view that has gone out of sight, or else a new one of `prefab`.
  Object& TakeView(const std::string& prefab);
  /// Slides evenly to a cell. A drag, a reload or another jump ends it, and `arrived` is not
  /// called.
  void JumpTo(int index, float seconds, std::function<void()> arrived);

  /// The views in sight, by the index of their cell.
  const std::map<int, Ref<Object>>& visible() const { return visible_; }

  /// Must outlive the list, or go with it.
  Delegate* delegate = nullptr;

 private:
  void RecycleAllBut(int first, int last);

  std::map<int, Ref<Object>> visible_;
  std::vector<Ref<Object>> spare_;
  int cells_ = 0;
  float cellSize_ = 1;
};

}  // namespace tarnwick
