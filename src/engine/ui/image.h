#pragma once

#include "engine/draw/picture.h"
#include "engine/ui/canvas.h"

namespace tarnwick {

/// A picture on a canvas, or a plain rectangle of colour if it has none. An object without a size
/// takes the picture's.
class Image : public Widget {
 public:
  void Declare(Fields& f) override;
  void Draw(Painter& painter) const override;
  void SetNativeSize();
  /// Draws that picture from now on; given null, draws nothing at all.
  void Show(Asset<Picture> shown);

  Asset<Picture> picture;
  /// How much of its width is drawn, from the left.
  float fillAmount = 1;

 private:
  /// The margins that keep their size when the picture is stretched.
  Vec2 slice_;
};

}  // namespace tarnwick
