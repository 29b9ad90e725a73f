#pragma once

#include "engine/core/listed.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A box that takes taps and reports overlaps to the components of its object.
class Collider : public Component, public Listed<Collider> {
 public:
  struct Box {
    /// Also written `[width, height]`.
    void Declare(Fields& f);
    Vec2 size{1, 1};
    /// Of its centre. Left out, the box stands on the object's origin, as props and people do.
    Vec2 offset;
  };

  void Declare(Fields& f) override;
  void OnDestroy() override;
  /// The upright box around it, in the world.
  Rect Bounds() const;

  Box box;
};

}  // namespace tarnwick
