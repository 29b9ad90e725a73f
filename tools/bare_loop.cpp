/*
 * Turns a painted frame into text and draws it again with plain SDL calls. Record writes a line
 * for each visible sprite: the picture's path, its width in pixels, then x, y, u and v for four
 * corners. The constructor reads those fields back in the same order, so the two must change
 * together, and Present draws the resulting quads in recorded order.
 */
#include "tools/bare_loop.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/draw/camera.h"

namespace tarnwick {

std::string BareLoop::Record(const std::vector<Stroke>& strokes) {
  constexpr float kZoom = kHeight / kScreenSize.y;
  std::ostringstream out;
  for (const Stroke& stroke : strokes) {
    if (!stroke.picture || stroke.color.a <= 0) continue;
    if (!stroke.toScreen.Bounds(stroke.area).Overlaps(kScreen)) continue;
    const Rect& whole = stroke.picture->bounds;
    // The width of the whole picture, even where the stroke shows a part of it, since a vector
    // drawing is rasterised whole. A picture 2 units wide, at a scale of 1.5 and a zoom of 50,
    // gives 150.
    const float width = whole.Size().x * stroke.toScreen.x.Length() * kZoom;
    out << std::quoted(stroke.picture->path) << ' ' << std::max(1L, std::lround(width));
    for (const Vec2 at : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
      const Vec2 point = stroke.toScreen * (stroke.area.min + stroke.area.Size() * at) * kZoom;
      const Vec2 texel = stroke.source.min + stroke.source.Size() * at - whole.min;
      out << fmt::format(" {} {} {} {}", point.x, point.y,
                         std::clamp(texel.x / whole.Size().x, 0.f, 1.f),
                         std::clamp(texel.y / whole.Size().y, 0.f, 1.f));
    }
    out << '\n';
  }
  return out.str();
}

BareLoop::BareLoop(const std::string& recorded) {
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  window_.reset(SDL_CreateWindow("Bare loop", 0, 0, kWidth, kHeight, 0));
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());

  std::map<std::string, SDL_Texture*> loaded;
  std::istringstream in(recorded);
  std::string path;
  for (int width = 0; in >> std::quoted(path) >> width;) {
    // A new path yields a null entry, which the texture made below fills through the reference. A
    // picture drawn many times is thus loaded once, at the width in its first line.
    SDL_Texture*& texture = loaded[path];
    if (!texture) {
      SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
      if (!file) throw std::runtime_error(SDL_GetError());
      const sdl::Owned<SDL_Surface> surface(
          path.ends_with(".svg") ? IMG_LoadSizedSVG_RW(file, width, 0) : IMG_LoadPNG_RW(file));
      SDL_RWclose(file);
      texture = SDL_CreateTextureFromSurface(renderer_.get(), surface.get());
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      textures_.emplace_back(texture);
    }
    for (SDL_Vertex& corner : quads_.emplace_back(Quad{texture}).corners) {
      in >> corner.position.x >> corner.position.y >> corner.tex_coord.x >> corner.tex_coord.y;
      corner.color = {255, 255, 255, 255};
    }
  }
}

void BareLoop::Present() {
  // Record writes the corners going round the rectangle, so the two triangles share the diagonal
  // from 0 to 2.
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_PumpEvents();
  SDL_RenderClear(renderer_.get());
  for (const Quad& quad : quads_) {
    SDL_RenderGeometry(renderer_.get(), quad.texture, quad.corners, 4, kTriangles, 6);
  }
  SDL_RenderPresent(renderer_.get());
}

}  // namespace tarnwick
