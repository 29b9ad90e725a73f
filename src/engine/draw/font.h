#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/service.h"
#include "engine/core/math.h"

struct SDL_Surface;

namespace tarnwick {

/// The game's one typeface. Works without a display.
class Font : public Service<Font> {
 public:
  /// Vietnamese stacks marks above capitals, so lines need room.
  static constexpr float kLineSpacing = 1.5f;

  struct Rendered {
    /// White; the caller frees it. Null for an empty line.
    SDL_Surface* surface = nullptr;
    /// Where it goes, y down, from the start of the line at the middle of its height.
    Rect area;
  };

  Font();
  ~Font();

  float Width(const std::string& text, float size);
  bool HasGlyphsFor(std::string_view text);
  Rendered Render(const std::string& text, int size, int outline);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

/// The offset of the character after the one at `offset` in UTF-8 `text`.
size_t NextCharacter(std::string_view text, size_t offset);

}  // namespace tarnwick
