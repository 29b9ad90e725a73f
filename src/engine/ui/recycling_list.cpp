/*
 * Scrolls a long row with few views: `ScrollTo` works out which cells are in sight, puts the other
 * views aside and asks the delegate for those missing. The delegate gets its views from
 * `TakeView`, which reuses the ones put aside. Drags, jumps and reloads all end in `ScrollTo`.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/content/loader.h"
#include "engine/content/registry.h"

namespace tarnwick {
namespace {

/// A cell that shows less than this many pixels is out of sight.
constexpr float kSliver = 0.5f;

}  // namespace

REGISTER(RecyclingList);

void RecyclingList::OnDragBegin(Vec2 pressedAt) {
  // A jump still running would pull against the finger.
  Animate(content()).Kill();
  ScrollArea::OnDragBegin(pressedAt);
}

void RecyclingList::ScrollTo(Vec2 offset) {
  ScrollArea::ScrollTo(offset);
  const auto cellAt = [this](float x) { return static_cast<int>((Offset().x + x) / cellSize_); };
  // With cells of 100, an offset of 250 and a window of 300, cells 2 to 5 are in sight. With no
  // cells `last` is -1, so the delegate is not asked.
  const int first = cellAt(kSliver), last = std::min(cellAt(object().size.x - kSliver), cells_ - 1);
  // Goes before the loop so that the views it frees can be taken again at once.
  RecycleAllBut(first, last);

  for (int index = first; index <= last; ++index) {
    if (visible_.contains(index)) continue;
    Object& view = delegate->ViewOfCell(index);
    // Positions count from the middle of the content: in 1000 pixels, cell 0 of width 100 sits at
    // -450.
    view.localPosition.x = (static_cast<float>(index) + 0.5f) * cellSize_ - content().size.x / 2;
    visible_[index] = &view;
  }
}

void RecyclingList::ReloadData() {
  Animate(content()).Kill();
  // An empty range, so every view is put aside.
  RecycleAllBut(0, -1);
  cells_ = delegate ? delegate->NumberOfCells() : 0;
  // At least 1, because `ScrollTo` divides by it.
  cellSize_ = delegate ? std::max(delegate->CellSize(), 1.f) : 1;
  content().size = {static_cast<float>(cells_) * cellSize_, object().size.y};
  ScrollTo({});
}

Object& RecyclingList::TakeView(const std::string& prefab) {
  if (spare_.empty()) return Instantiate("prefabs/" + prefab, &content());
  Object& view = *spare_.back();
  spare_.pop_back();
  view.SetActive(true);
  return view;
}

void RecyclingList::JumpTo(int index, float seconds, std::function<void()> arrived) {
  const Vec2 from = Offset(), to{static_cast<float>(index) * cellSize_, 0};
  Animate(content()).Kill();
  // Runs on the content object, which is where the drag and the reload look for a tween to kill.
  Animate(content())
      .Custom(seconds, [this, from, to](float t) { ScrollTo(Lerp(from, to, t)); })
      .With(Ease::Linear)
      .Unscaled()
      .Then(std::move(arrived));
}

void RecyclingList::RecycleAllBut(int first, int last) {
  std::erase_if(visible_, [&](const auto& cell) {
    const auto& [index, view] = cell;
    if (index >= first && index <= last) return false;
    view->SetActive(false);
    spare_.push_back(view);
    return true;
  });
}

}  // namespace tarnwick
