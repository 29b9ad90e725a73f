#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"

namespace tarnwick {

/// One picture, with its pivot on the object's origin.
class Sprite : public Drawing {
 public:
  void Declare(Fields& f) override;
  void Draw(Painter& painter) const override;
  /// A short squash and stretch, to draw the eye to a change of picture.
  void Bounce();

  Asset<Picture> picture;

 private:
  float shadow_ = 0;  ///< Width of the shadow on the floor.
  double bouncedAt_ = -1;
};

}  // namespace tarnwick
