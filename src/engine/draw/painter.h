#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"

namespace tarnwick {

/// One line of text in one style.
struct Lettering {
  std::string text;
  float size = 0;
  float outline = 0;
  Color outlineColor;
};

/// One thing for the renderer to draw.
struct Stroke {
  enum class Shape { Picture, Rectangle, Ellipse, Lettering };
  struct Rank {
    auto operator<=>(const Rank&) const = default;
    Layer layer = Layer::Object;
    int order = 0;
    float nearness = 0;
    size_t sequence = 0;
  };

  Shape shape = Shape::Rectangle;
  Rank rank;
  Affine toScreen;
  /// What is covered, before `toScreen`. Lettering starts at `area.min`, centred on its y.
  Rect area;
  /// The part of the picture that fills `area`.
  Rect source;
  /// On the screen.
  Rect clip;
  Color color;
  const Picture* picture = nullptr;
  const Lettering* lettering = nullptr;
  /// The object whose graphic made it.
  const Object* object = nullptr;
};

/// The time that things on `layer` move by: the interface plays on while the game is paused.
double TimeOn(Layer layer);

/// Walks the hierarchy and collects what its graphics draw, back to front. A graphic draws in the
/// space of its own object.
class Painter {
 public:
  /// Valid until the world next changes.
  const std::vector<Stroke>& PaintWorld();

  /// Where the strokes that follow belong. On a canvas, widgets need not call it.
  void SortAs(Layer layer, int order);
  /// Sorts the strokes that follow as if their object were `by` nearer; 0 puts it back.
  void Nearer(float by);

  /// `place` takes the picture's own pixels into the object's space.
  void Draw(const Picture& picture, const Affine& place, Color color = {});
  /// Stretches the `source` part of the picture over `area`, both before `place`.
  void DrawPart(const Picture& picture, Rect source, Rect area, const Affine& place, Color color);
  void Fill(Rect area, Color color);
  /// The ellipse under something that stands on the floor. Changes the sorting.
  void Shadow(Vec2 centre, float width, float opacity = 1, Layer layer = Layer::Floor);
  /// `lettering` must outlive the frame.
  void Write(const Lettering& lettering, Vec2 start, Color color);

  /// From the object's space to the world's.
  const Affine& matrix() const { return context_.toWorld; }
  /// Whether what is put at `place` comes out as its mirror image.
  bool Mirrors(const Affine& place) const;

 private:
  struct Context {
    Affine toWorld;
    float z = 0, alpha = 1;
    int canvasOrder = 0;
    Rect clip;
  };

  void Visit(const Object& object, Context context);
  Stroke& Add(Stroke::Shape shape, Rect area, const Affine& place, Color color);

  std::vector<Stroke> strokes_;
  Affine mainView_, backgroundView_;
  Context context_;
  Stroke::Rank rank_;
  const Object* object_ = nullptr;
};

}  // namespace tarnwick
