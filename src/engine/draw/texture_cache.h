#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/service.h"
#include "engine/draw/painter.h"
#include "engine/draw/sdl.h"

namespace tarnwick {

/// Pictures and lettering, rasterised at the size they have in the window.
class TextureCache : public Service<TextureCache> {
 public:
  /// Coloured in, outline and all, so that only their opacity is left to the drawing.
  struct Letters {
    sdl::Owned<SDL_Texture> texture;
    /// In ems: letterings of different sizes can come to the same pixels.
    Rect area;
    /// Seconds on the real clock.
    double lastUsed = 0;
  };

  explicit TextureCache(SDL_Renderer& renderer);

  /// Starts rasterising a picture that has just been loaded, at the size it will most likely have.
  void Prepare(const Asset<Picture>& picture);
  void Forget(const Picture& picture) { pictures_.erase(&picture); }

  /// `scale` is window pixels to a pixel of the picture. Unless `exact`, a texture of another size
  /// stands in while the right one is made on another thread.
  SDL_Texture* Of(const Picture& picture, float scale, bool exact);
  /// The opacity of `fill` is not painted in.
  const Letters& Of(const Lettering& lettering, Color fill, float scale);
  /// Frees the sizes and lines that have not been drawn for a few seconds, however few frames
  /// were drawn in them.
  void EndFrame();

  /// The scale of a sprite in the room; 0 where there is no window to prepare for.
  float usualScale = 0;
  /// How often drawing had to wait for a picture.
  int stalls = 0;

 private:
  struct Raster {
    int width = 0;
    sdl::Owned<SDL_Texture> texture;
    bool ready = false;
    double lastUsed = 0;
  };
  /// The text, its size and its outline in pixels, and its two colours.
  using LettersKey = std::tuple<std::string, int, int, Uint32, Uint32>;

  Raster& Slot(const Picture& picture, int width);
  void Request(const Picture& picture, int width);
  void Store(const Picture& picture, int width, SDL_Surface* surface);
  sdl::Owned<SDL_Texture> Upload(SDL_Surface* surface);

  SDL_Renderer& renderer_;
  std::unordered_map<const Picture*, std::vector<Raster>> pictures_;
  std::map<LettersKey, Letters, std::less<>> letters_;
  double lastSweep_ = 0;
};

}  // namespace tarnwick
