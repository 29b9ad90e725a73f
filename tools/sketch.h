#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/renderer.h"

namespace tarnwick {

class Object;

/// A picture of the world, with a pen to mark it. Places are in the world.
class Sketch {
 public:
  /// Of the world as it is now.
  Sketch(Renderer& renderer, const Shot& shot);

  /// A line at every unit, numbered along the edges.
  void Grid();
  /// The colliders, spots and waypoints under `root`, with their names.
  void Guides(Object& root);

  Bitmap bitmap;

 private:
  void Fill(Rect pixels, Color color);
  void Outline(Rect area, Color color);
  void Pin(Vec2 at, const std::string& name, Color color);

  Affine toPixels_;
  /// So that the names of marks in one place go beneath each other.
  std::vector<Rect> namesWritten_;
};

/// A shot of `area` of the world, `width` pixels across, without the interface.
Shot RoomShot(Rect area, int width);
/// The part of the world that the player sees.
Rect VisibleArea();
/// Whether `root` or something under it drew `stroke`.
bool IsFrom(const Stroke& stroke, const Object& root);
/// The box around what `root` and everything under it draw, in the world, of the strokes that
/// `only` lets through if it is given. Without any, an empty box at the object's place.
Rect DrawnBounds(const Object& root, const std::function<bool(const Stroke&)>& only = {});
/// `area`, grown about its centre to the proportions of `shape`.
Rect WithShape(Rect area, Vec2 shape);

/// `picture` above a strip that says `lines`. Needs the `Font`.
Bitmap Captioned(const Bitmap& picture, const std::vector<std::string>& lines);
/// In rows, each cell as large as the largest.
Bitmap Tiled(const std::vector<Bitmap>& cells, int columns);
/// Makes missing folders, and never leaves half a file.
void Save(const Bitmap& bitmap, const std::string& file);

}  // namespace tarnwick
