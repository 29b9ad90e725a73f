/*
 * Moves a child behind a window by one clamped offset, counted from the content's top left.
 */
#include "engine/ui/scroll_area.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace tarnwick {

REGISTER(ScrollArea);

void ScrollArea::Declare(Fields& f) { f.Required("content", content_); }

void ScrollArea::OnDragBegin(Vec2 pressedAt) {
  pressedAt_ = pressedAt;
  offsetAtPress_ = offset_;
  if (onDragBegin) onDragBegin();
}

// Reckoned from the press, not step by step, so overshooting an edge builds up no error.
void ScrollArea::OnDrag(Vec2 position) { ScrollTo(offsetAtPress_ + pressedAt_ - position); }

void ScrollArea::OnDragEnd() {
  if (onDragEnd) onDragEnd();
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
  // The offset grows downward, so y is turned over.
  ScrollTo(Range() * Vec2{position.x, 1 - position.y});
}

void ScrollArea::ScrollTo(Vec2 offset) {
  const Vec2 range = Range();
  offset_ = {std::clamp(offset.x, 0.f, range.x), std::clamp(offset.y, 0.f, range.y)};
  // Content of 500 in a window of 300 sits at 100 for offset 0 and at -100 for offset 200.
  const Vec2 overhang = (content_->size - object().size) / 2;
  content_->localPosition = {(overhang - offset_) * Vec2{1, -1}, 0};
}

Vec2 ScrollArea::Range() const {
  const Vec2 excess = content_->size - object().size;
  return {std::max(excess.x, 0.f), std::max(excess.y, 0.f)};
}

}  // namespace tarnwick
