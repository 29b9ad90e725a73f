#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/bitmap.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"

namespace tarnwick {

/// What to take a picture of.
struct Shot {
  /// A part of the screen. It may reach beyond it, into the rest of the room.
  Rect view = kScreen;
  /// Pixels of the picture to a pixel of the screen.
  float zoom = 0.5f;
  Color backdrop{0.184f, 0.169f, 0.4f};
  /// Left empty, everything is in the picture.
  std::function<bool(const Stroke&)> includes;
};

/// Puts the world on a window, or on a bitmap where there is no display. One at a time; make it
/// after the `Engine`. The constructors throw `std::runtime_error`.
class Renderer {
 public:
  /// Needs no display, and can only `Capture`.
  Renderer();
  /// Opens a resizable portrait window that fits the display, unless given a `height`.
  explicit Renderer(const std::string& title, int height = 0);
  ~Renderer();

  /// Draws the frame in the window, letterboxed.
  void Present();
  Bitmap Capture(const Shot& shot = {});

  Vec2 WindowSize() const;
  Vec2 WindowToScreen(Vec2 point) const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace tarnwick
