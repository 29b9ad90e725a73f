#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Painter;

/// Back to front. Within a layer things sort by order, then by depth, then as the hierarchy lists
/// them. `Canvas` holds the interface, in the order of its canvases.
NAMED_ENUM(Layer, Background, Floor, Object, Player, Canvas);

/// Anything that can be seen.
class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter) const = 0;

  Color color;
};

/// A graphic in the room, as opposed to one on a canvas.
class Drawing : public Graphic {
 public:
  /// Subclasses declare their main field first, so that it is the one written as shorthand.
  void Declare(Fields& f) override;

  Layer layer = Layer::Object;
  int order = 0;
};

}  // namespace tarnwick
