#pragma once

#include <functional>

#include "engine/ui/pointer.h"

namespace tarnwick {

/// A window, its object's rectangle, on a larger child that the pointer drags about. It moves along
/// whichever axes the child overflows. Give the object a `Mask` too.
class ScrollArea : public Draggable {
 public:
  void Declare(Fields& f) override;
  void OnDragBegin(Vec2 pressedAt) override;
  void OnDrag(Vec2 position) override;
  void OnDragEnd() override;

  /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
  void SetNormalizedPosition(Vec2 position);
  /// How far the window is from the top left of the content, rightward and downward.
  Vec2 Offset() const { return offset_; }
  /// Stops at the content's edges.
  virtual void ScrollTo(Vec2 offset);

  Object& content() const { return *content_; }

  std::function<void()> onDragBegin, onDragEnd;

 private:
  Vec2 Range() const;

  Ref<Object> content_;
  Vec2 offset_, offsetAtPress_, pressedAt_;
};

}  // namespace tarnwick
