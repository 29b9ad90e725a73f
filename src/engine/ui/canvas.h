#pragma once

#include "engine/core/listed.h"
#include "engine/draw/graphic.h"

namespace tarnwick {

/// Pins its object to the main camera and scales it so that one unit inside is one screen pixel.
/// The origin is the middle of the screen and y is up.
class Canvas : public Component, public Listed<Canvas> {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

  /// Higher is in front. Keep canvases at least two apart, for `OnTop`.
  int order = 0;

 private:
  void Follow();
};

/// Shows, fades and hides everything under it without deactivating it.
class CanvasGroup : public Component {
 public:
  void Declare(Fields& f) override;
  void Show(bool shown) {
    alpha = shown ? 1 : 0;
    takesInput = shown;
  }

  float alpha = 1;
  /// Off, the pointer passes through.
  bool takesInput = true;
};

/// Hides whatever lies outside its object's rectangle, from the eye and from the pointer.
class Mask : public Component {};

/// While enabled, draws its subtree over the rest of the canvas.
class OnTop : public Component {
 public:
  void Declare(Fields& f) override;
};

/// A graphic that fills its object's rectangle.
class Widget : public Graphic {
 public:
  void Declare(Fields& f) override;
  Rect Area() const;

  /// The pointer stops here, and neither widgets behind it nor the room hear of it.
  bool blocksPointer = false;
};

/// Lays the shown children of its object out in rows, from the top left of its rectangle.
class GridLayout : public Component {
 public:
  void Declare(Fields& f) override;
  void LateUpdate() override { Arrange(); }
  void Arrange();
  /// At least one.
  int Columns() const;

  Vec2 cellSize{100, 100}, spacing;

 private:
  /// Keeps to one row, shrinking the cells when there are too many.
  bool squeeze_ = false;
};

}  // namespace tarnwick
