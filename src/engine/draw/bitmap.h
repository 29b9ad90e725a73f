#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

/// A rendered picture in memory. Pixels are 0xRRGGBBAA, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, uint32_t fill = 0x000000FF)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  /// What falls outside is left out.
  void Paste(const Bitmap& other, int x, int y);
  /// Throws `std::runtime_error` naming the path.
  void SavePng(const std::string& path) const;

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace tarnwick
