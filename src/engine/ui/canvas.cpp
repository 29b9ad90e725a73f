/*
 * Fits canvases to the camera, reads the fields of the basic widgets and arranges grids. Canvases
 * and grids do their placing in `LateUpdate`, so they correct themselves every frame.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/draw/camera.h"

namespace tarnwick {

REGISTER(Canvas);
REGISTER(CanvasGroup);
REGISTER(Mask);
REGISTER(OnTop);
REGISTER(GridLayout);

void Canvas::Declare(Fields& f) { f.Optional(FIELD(order)); }

void Canvas::Follow() {
  // With two screen pixels to a world unit, the inverse gives a scale of 0.5. The same positive
  // number serves both axes, which keeps y up.
  const Affine toWorld = Camera::WorldToScreen().Inverse();
  object().SetPosition({toWorld * (kScreenSize / 2), 0});
  object().localScale = {toWorld.x.x, toWorld.x.x};
  object().size = kScreenSize;
}

void CanvasGroup::Declare(Fields& f) {
  bool shown = true;
  f.Optional(FIELD(shown));
  Show(shown);
}

void OnTop::Declare(Fields& f) { f.Optional(FIELD(enabled)); }

void Widget::Declare(Fields& f) {
  f.Optional(FIELD(color));
  f.Optional(FIELD(blocksPointer));
  f.Optional(FIELD(enabled));
}

Rect Widget::Area() const { return Rect::Around({}, object().size); }

void GridLayout::Declare(Fields& f) {
  f.Required(FIELD(cellSize));
  f.Optional(FIELD(spacing));
  f.Optional("squeeze", squeeze_);
  // `Columns` cuts the pitch to a whole number and divides by it, so less than 1 would divide by
  // zero.
  if (cellSize.x + spacing.x < 1) f.source().Fail("expected cells at least a pixel apart");
}

int GridLayout::Columns() const {
  // The last cell needs no spacing after it, hence the extra one: 320 wide with cells of 100 and
  // spacing of 10 gives 330 / 110 = 3.
  const int pitch = static_cast<int>(cellSize.x + spacing.x);
  return std::max(1, static_cast<int>(object().size.x + spacing.x) / pitch);
}

void GridLayout::Arrange() {
  const auto& children = object().children();
  const int count = static_cast<int>(std::ranges::count_if(children, &Object::IsActive));
  // Five children where three fit get five columns at a scale of 0.6.
  const int columns = squeeze_ ? std::max(count, Columns()) : Columns();
  const float scale = static_cast<float>(Columns()) / static_cast<float>(columns);
  const Vec2 pitch = (cellSize + spacing) * Vec2{scale, -1};
  // The centre of the first cell, measured from the middle of the object: cells of 100 in 320 by
  // 200 start at (-110, 50).
  const Vec2 first = (cellSize * Vec2{scale, 1} - object().size) * Vec2{0.5f, -0.5f};

  int index = 0;
  for (Object* child : children) {
    if (!child->IsActive()) continue;
    const int row = index / columns, column = index % columns;
    child->localPosition = {
        first + pitch * Vec2{static_cast<float>(column), static_cast<float>(row)}, 0};
    child->localScale = {scale, scale};
    ++index;
  }
}

}  // namespace tarnwick
