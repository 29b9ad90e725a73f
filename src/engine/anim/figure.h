#pragma once

#include <span>

#include "engine/anim/look.h"
#include "engine/draw/painter.h"

namespace tarnwick {

/// One frame of a puppet: lays its parts on a painter, back to front.
class Figure {
 public:
  /// `moved` displaces all of it, in units. `age` is the time its effects have been running.
  Figure(Painter& painter, const Skin& skin, const Look& look, const Pose& pose, Color color,
         Vec2 moved, double age);

  void DrawShadow(Layer layer) const;
  /// `alsoWorn` goes under whatever the look wears.
  void Draw(std::span<const Asset<Picture>> alsoWorn, bool blinking) const;

 private:
  void Part(const Picture& picture, const Affine& bone) const;
  void Arm(Side side) const;
  void Held(Side side, bool front) const;
  void Face(bool blinking) const;
  void Surroundings(bool front) const;
  void Thought() const;
  /// Upright, in units, with its origin on the anchor.
  Affine PlaceOf(Anchor anchor) const;

  Painter& painter_;
  const Skin& skin_;
  const Look& look_;
  const Pose& pose_;
  const Skeleton bones_;
  const Color color_;
  const double age_;
  /// From pixels to the object's space: for what stands on the floor, and for the body.
  Affine floor_, body_;
};

}  // namespace tarnwick
