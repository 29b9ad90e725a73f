#include "engine/draw/texture_cache.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

#include "base/log.h"
#include "engine/core/clock.h"
#include "engine/core/jobs.h"
#include "engine/draw/font.h"

namespace tarnwick {
namespace {

constexpr float kLargestTexture = 4096;
constexpr double kSecondsKept = 4;

double Now() { return Clock::Get().realTime; }

int WidthAt(const Picture& picture, float scale) {
  const Vec2 size = picture.bounds.Size();
  if (!picture.isVector) return static_cast<int>(size.x);
  scale = std::min(scale, kLargestTexture / std::max(size.x, size.y));
  return std::max(1, static_cast<int>(std::lround(size.x * scale)));
}

sdl::Owned<SDL_Surface> Rasterise(const Picture& picture, int width) {
  sdl::Owned<SDL_Surface> surface;
  if (SDL_RWops* file = SDL_RWFromFile(picture.path.c_str(), "rb")) {
    surface.reset(picture.isVector ? IMG_LoadSizedSVG_RW(file, width, 0) : IMG_LoadPNG_RW(file));
    SDL_RWclose(file);
  }
  if (!surface) log::Error("{}: cannot be drawn: {}", picture.path, SDL_GetError());
  return surface;
}

Uint32 Packed(SDL_Color color) {
  return static_cast<Uint32>(color.r) << 24 | color.g << 16 | color.b << 8 | color.a;
}

/// Gives white lettering its colour, keeping the shape of each letter in the opacity.
void Tint(SDL_Surface* surface, SDL_Color color) {
  if (!surface) return;
  sdl::EachPixel(*surface, [&](int, int, Uint32& pixel) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b,
                        static_cast<Uint8>(a * color.a / 255));
  });
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {
  // A texture's pixels are held in memory that the driver asks of malloc, and they come and go
  // with the levels. Left to itself, malloc raises the size that earns a block its own mapping to
  // the largest block freed so far; after the first level the pixels are carved from the heap,
  // which returns memory only from its top, and the game keeps the most it ever had. A size that
  // is set stays put, and then each large block goes back to the system when it is freed.
  constexpr int kOwnMapping = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnMapping);
}

sdl::Owned<SDL_Texture> TextureCache::Upload(SDL_Surface* surface) {
  if (!surface) return nullptr;
  sdl::Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(&renderer_, surface));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

TextureCache::Raster& TextureCache::Slot(const Picture& picture, int width) {
  auto& rasters = pictures_[&picture];
  const auto found = std::ranges::find(rasters, width, &Raster::width);
  return found != rasters.end() ? *found : rasters.emplace_back(Raster{.width = width});
}

void TextureCache::Store(const Picture& picture, int width, SDL_Surface* surface) {
  Slot(picture, width) = {width, Upload(surface), true, Now()};
}

void TextureCache::Request(const Picture& picture, int width) {
  Slot(picture, width);
  const auto surface = std::make_shared<sdl::Owned<SDL_Surface>>();
  const Asset<Picture> held = picture.shared_from_this();
  // The pixels go as soon as they are uploaded: a whole load's worth can be delivered at once.
  Jobs::Get().Submit([=] { *surface = Rasterise(*held, width); },
                     [=, this] {
                       Store(*held, width, surface->get());
                       surface->reset();
                     });
}

void TextureCache::Prepare(const Asset<Picture>& picture) {
  if (usualScale > 0) Request(*picture, WidthAt(*picture, usualScale));
}

SDL_Texture* TextureCache::Of(const Picture& picture, float scale, bool exact) {
  const int width = WidthAt(picture, scale);
  Raster* best = nullptr;
  bool requested = false;
  for (Raster& raster : pictures_[&picture]) {
    requested |= raster.width == width || !raster.ready;
    if (!raster.ready || (exact && raster.width != width)) continue;
    if (!best || std::abs(raster.width - width) < std::abs(best->width - width)) best = &raster;
  }
  if (!best) {
    stalls += !exact;
    Store(picture, width, Rasterise(picture, width).get());
    return Slot(picture, width).texture.get();
  }
  best->lastUsed = Now();
  SDL_Texture* texture = best->texture.get();
  // One at a time, or dragging the window's edge would queue every size on the way.
  if (!requested) Request(picture, width);
  return texture;
}

const TextureCache::Letters& TextureCache::Of(const Lettering& lettering, Color fill, float scale) {
  const int size = std::clamp(static_cast<int>(std::lround(lettering.size * scale)), 1, 1024);
  const auto em = static_cast<float>(size);
  const int outline = static_cast<int>(std::lround(lettering.outline / lettering.size * em));
  const SDL_Color inside = sdl::ToSdl({fill.r, fill.g, fill.b, 1});
  const SDL_Color edge = sdl::ToSdl(lettering.outlineColor);
  const LettersKey key{lettering.text, size, outline, Packed(inside), Packed(edge)};
  auto found = letters_.find(key);
  if (found == letters_.end()) {
    const Font::Rendered body = Font::Get().Render(lettering.text, size, 0);
    sdl::Owned<SDL_Surface> pixels(body.surface);
    Rect area = body.area;
    Tint(pixels.get(), inside);
    if (outline > 0 && pixels) {
      const Font::Rendered rim = Font::Get().Render(lettering.text, size, outline);
      if (sdl::Owned<SDL_Surface> outlined(rim.surface); outlined) {
        Tint(outlined.get(), edge);
        const Vec2 offset = body.area.min - rim.area.min;
        SDL_Rect at{static_cast<int>(std::lround(offset.x)),
                    static_cast<int>(std::lround(offset.y)), 0, 0};
        SDL_BlitSurface(pixels.get(), nullptr, outlined.get(), &at);
        pixels = std::move(outlined);
        area = rim.area;
      }
    }
    Letters letters{.texture = Upload(pixels.get()), .area = {area.min / em, area.max / em}};
    found = letters_.emplace(key, std::move(letters)).first;
  }
  found->second.lastUsed = Now();
  return found->second;
}

void TextureCache::EndFrame() {
  if (Now() - lastSweep_ < kSecondsKept) return;
  lastSweep_ = Now();
  const double stale = Now() - kSecondsKept;
  std::erase_if(letters_, [&](const auto& entry) { return entry.second.lastUsed < stale; });
  for (auto& [picture, rasters] : pictures_) {
    if (rasters.empty()) continue;
    // The size drawn last stays, so that a picture still loaded never has to be waited for.
    const double newest = std::ranges::max_element(rasters, {}, &Raster::lastUsed)->lastUsed;
    std::erase_if(rasters, [&](const Raster& raster) {
      return raster.ready && raster.lastUsed < std::min(stale, newest);
    });
  }
}

}  // namespace tarnwick
