#pragma once

#include <string>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/draw/sdl.h"

namespace tarnwick {

/// The yardstick for `bench`: a window that draws a fixed list of sprites with nothing but SDL.
class BareLoop {
 public:
  static constexpr int kWidth = 540, kHeight = 960;

  /// The pictures among `strokes` that are on the screen, a line each, to hand to another process.
  static std::string Record(const std::vector<Stroke>& strokes);

  /// Throws `std::runtime_error` if it cannot draw.
  explicit BareLoop(const std::string& recorded);
  void Present();

 private:
  struct Quad {
    SDL_Texture* texture;
    SDL_Vertex corners[4];
  };

  sdl::Owned<SDL_Window> window_;
  sdl::Owned<SDL_Renderer> renderer_;
  std::vector<sdl::Owned<SDL_Texture>> textures_;
  std::vector<Quad> quads_;
};

}  // namespace tarnwick
