/*
 * Gives SDL's objects owners that free them with the matching SDL call, and offers helpers for
 * pixels and colours.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/math.h"

namespace tarnwick::sdl {

struct Free {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Calls `paint(x, y, pixel)` on each pixel of a surface of 32-bit pixels.
template <class Paint>
void EachPixel(SDL_Surface& surface, Paint paint) {
  // A surface that cannot be locked is left as it was, and the caller is not told.
  if (SDL_LockSurface(&surface) != 0) return;
  auto* row = static_cast<Uint8*>(surface.pixels);
  // Rows are stepped by `pitch` in bytes, as a row may be padded beyond its pixels.
  for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
    auto* pixels = reinterpret_cast<Uint32*>(row);
    for (int x = 0; x < surface.w; ++x) paint(x, y, pixels[x]);
  }
  SDL_UnlockSurface(&surface);
}

inline SDL_Color ToSdl(Color color) {
  const auto byte = [](float value) {
    // Out-of-range values are clamped first, as they would wrap in a byte; 0.5 becomes 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace tarnwick::sdl
