/*
 * Copies one picture into another and writes pictures out as PNG files.
 */
#include "engine/draw/bitmap.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/draw/sdl.h"

namespace tarnwick {

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  // The bounds clip on all four sides, so no index leaves either picture: with `x` at -2, copying
  // starts at source column 2, which lands in column 0.
  for (int row = std::max(0, -y); row < std::min(other.height, height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(other.width, width - x); ++column) {
      pixels[static_cast<size_t>(row + y) * width + column + x] = other.At(column, row);
    }
  }
}

void Bitmap::SavePng(const std::string& path) const {
  // The surface borrows `pixels` rather than copying them, so the bitmap must outlive it.
  const sdl::Owned<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                         width * 4, SDL_PIXELFORMAT_RGBA8888));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(path + ": cannot be written: " + SDL_GetError());
  }
}

}  // namespace tarnwick
