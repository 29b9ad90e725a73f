#pragma once

#include <string>

#include "engine/content/assets.h"
#include "engine/core/math.h"

namespace tarnwick {

/// A drawing under art/: an SVG, or a PNG rendered by the build. Only its measurements are held
/// here; the renderer rasterises it at whatever size it appears on screen.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  /// Art is drawn at this many pixels to the world unit.
  static constexpr float kPixelsPerUnit = 100;

  static Asset<Picture> Load(const std::string& address);
  ~Picture();

  /// Turns the picture's own pixels (y down) into world units (y up).
  static Affine ToUnits() { return Affine::Of({}, 0, Vec2{1, -1} / kPixelsPerUnit); }

  std::string address, path;
  bool isVector = true;
  /// In its own pixels, y down, with the pivot at (0, 0).
  Rect bounds;
};

}  // namespace tarnwick
