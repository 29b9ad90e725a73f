/*
 * Draws a picture stretched as a whole or in nine parts, or a plain rectangle, cut on the right by
 * `fillAmount`.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/draw/painter.h"

namespace tarnwick {

REGISTER(Image);

void Image::Declare(Fields& f) {
  f.Optional(FIELD(picture));
  f.Optional("slice", slice_);
  f.Optional(FIELD(fillAmount));
  Widget::Declare(f);
  if (object().size == Vec2{}) SetNativeSize();
}

void Image::SetNativeSize() {
  if (picture) object().size = picture->bounds.Size();
}

void Image::Show(Asset<Picture> shown) {
  picture = std::move(shown);
  // Without a picture `Draw` would fill a plain rectangle, so showing nothing means switching the
  // widget off.
  enabled = picture != nullptr;
}

void Image::Draw(Painter& painter) const {
  const auto filled = [this](Rect rect) {
    rect.max.x = Lerp(rect.min.x, rect.max.x, std::clamp(fillAmount, 0.f, 1.f));
    return rect;
  };
  const Rect area = filled(Area());
  if (!picture) return painter.Fill(area, color);

  const Rect& source = picture->bounds;
  if (slice_ == Vec2{}) {
    // Scaled as a whole, so that it is rasterised at the size it is seen at.
    const Vec2 size = source.Size();
    const Vec2 scale{object().size.x / size.x, -object().size.y / size.y};
    // The picture is centred on the origin, then scaled, with y turned over. Source and target are
    // cut by the same share, so a partial fill crops and does not squash.
    const Affine place = Affine::Of({}, 0, scale) * Affine::Of(-source.Centre());
    return painter.DrawPart(*picture, filled(source), filled(source), place, color);
  }

  const Vec2 half = area.Size() / 2;
  // Margins give way when the area is too small: 30 on each side of a width of 40 becomes 20. The
  // area is already cut by the fill, so a sliced bar keeps its right margin as it shortens.
  const Vec2 margin{std::min(slice_.x, half.x), std::min(slice_.y, half.y)};
  const Vec2 from[] = {source.min, source.min + slice_, source.max - slice_, source.max};
  const Vec2 to[] = {area.min, area.min + margin, area.max - margin, area.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Four cuts bound three spans each way. Corners keep their size, edges stretch along one
      // axis and the middle along both.
      const auto cell = [&](const Vec2* cuts) {
        return Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      };
      painter.DrawPart(*picture, cell(from), cell(to), Affine::Of({}, 0, {1, -1}), color);
    }
  }
}

}  // namespace tarnwick
