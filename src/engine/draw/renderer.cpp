/*
 * Turns the painter's strokes into quads and draws them with SDL, into the window or into a
 * bitmap. `Present` and `Capture` each build a matrix from screen pixels to their target and hand
 * it to `Device::Paint`, which culls and clips the strokes, picks textures at a fitting scale and
 * queues quads. The queue is one batch, sent off when the texture or the clip changes, so strokes
 * keep their order. For pictures, `Present` accepts a texture of another size for the moment,
 * while `Capture` insists on the exact one.
 */
#include "engine/draw/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/draw/texture_cache.h"

namespace tarnwick {
namespace {

/// Screen pixels to a pixel of an unscaled sprite.
constexpr float kSpriteScale =
    kScreenSize.y / 2 / Camera::kUsualHalfHeight / Picture::kPixelsPerUnit;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// SDL's video subsystem, for as long as it lives.
struct Video {
  explicit Video(bool windowed) {
    // At override priority this beats an SDL_VIDEODRIVER in the environment, and the ordinary hint
    // below cannot replace it.
    if (!windowed) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Wayland cannot work without this folder, and says so in words that help nobody.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, windowed ? "0" : "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to draw on");
    // With no display SDL quietly picks a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is taken as a deliberate choice, even one that shows
    // nothing.
    if (windowed && !SDL_getenv("SDL_VIDEODRIVER") &&
        IsOneOf(driver, "offscreen", "dummy", "evdev")) {
      // The destructor does not run when the constructor throws, so the subsystem is closed here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("there is no display to open a window on");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Rect ToSdl(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

/// Where the screen lies in a window of that size.
Affine Letterbox(Vec2 window) {
  // The smaller ratio lets the whole screen fit; what is left over is split evenly between the two
  // sides.
  const float zoom = std::min(window.x / kScreenSize.x, window.y / kScreenSize.y);
  return Affine::Of((window - kScreenSize * zoom) / 2, 0, {zoom, zoom});
}

/// The scale to rasterise at: `usual` itself, or whole steps from it, so that a picture that is
/// growing or shrinking needs only a few sizes.
float StepScale(float actual, float usual) {
  // Two steps double the scale. The 0.25 lets a picture be stretched by about 9% before it moves
  // up a step: a ratio of 1.05 stays at `usual`, 1.5 takes one step to about 1.41 times `usual`.
  // The clamp keeps the result between a sixteenth and sixteen times `usual`.
  const float steps = std::ceil(2 * std::log2(actual / usual) - 0.25f);
  return usual * std::exp2(std::clamp(steps, -8.f, 8.f) / 2);
}

}  // namespace

// What SDL needs to draw, built in the order video, window, renderer, textures. A null title means
// a hidden window, for capturing only.
struct Renderer::Device {
  Device(const char* title, int height) : video(title != nullptr) {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    // Nine tenths of the display's height, or less if the width would not fit, rounded down to a
    // multiple of 16 so that 9:16 comes out whole. For 1920 by 1080: 972 becomes 960, and the
    // width 540.
    if (height == 0) height = std::min(display.h * 9 / 10, display.w * 16 / 9) / 16 * 16;
    const Uint32 flags =
        title ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  height * 9 / 16, height, flags));
    if (!window) Fail("cannot open a window");
    if (title) SDL_SetWindowMinimumSize(window.get(), 135, 240);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, title ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) Fail("cannot draw");
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    textures.emplace(*renderer);
    disc = MakeDisc();
  }

  Affine ScreenToWindowPixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Letterbox({static_cast<float>(width), static_cast<float>(height)});
  }

  void Paint(const Shot& shot, const Affine& toTarget, bool exact) {
    const SDL_Color backdrop = sdl::ToSdl(shot.backdrop);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    SDL_RenderClear(renderer.get());

    // Empty at first, so the first visible stroke sets its clip whatever the last frame left
    // behind.
    std::optional<Rect> clip;
    for (const Stroke& stroke : painter.PaintWorld()) {
      if (stroke.color.a <= 0 || (shot.includes && !shot.includes(stroke))) continue;
      const Rect visible = stroke.clip.Intersection(shot.view);
      if (visible.Size().x <= 0 || visible.Size().y <= 0) continue;
      // Lettering is exempt because it is drawn over the area its texture reports, not over
      // `stroke.area`.
      if (!stroke.lettering && !stroke.toScreen.Bounds(stroke.area).Overlaps(visible)) continue;
      if (clip != visible) {
        // Quads already queued belong to the old clip and must be drawn before it changes.
        Flush();
        clip = visible;
        const SDL_Rect rect = ToSdl(toTarget.Bounds(visible));
        SDL_RenderSetClipRect(renderer.get(), &rect);
      }
      const float usual = toTarget.x.x * (stroke.rank.layer == Layer::Canvas ? 1 : kSpriteScale);
      Paint(stroke, toTarget * stroke.toScreen, usual, exact);
    }
    // Must come before `EndFrame`, which may free a texture that the batch still points to.
    Flush();
    textures->EndFrame();
  }

  void Paint(const Stroke& stroke, const Affine& matrix, float usualScale, bool exact) {
    // The longer axis decides, so a picture squashed one way stays sharp along the other.
    const float actual = std::max(matrix.x.Length(), matrix.y.Length());
    if (!(actual > 0)) return;
    switch (stroke.shape) {
      case Stroke::Shape::Rectangle:
        return Quad(nullptr, matrix, stroke.area, stroke.color);
      case Stroke::Shape::Ellipse:
        return Quad(disc.get(), matrix, stroke.area, stroke.color);
      case Stroke::Shape::Picture: {
        const Rect& whole = stroke.picture->bounds;
        // Maps the picture's bounds to the unit square. If they run from -50 to 50, a source from
        // 0 to 50 takes the texture from 0.5 to 1.
        const Affine toTexture = Affine::Of(whole.min, 0, whole.Size()).Inverse();
        SDL_Texture* texture = textures->Of(*stroke.picture, StepScale(actual, usualScale), exact);
        // A picture that could not be rasterised is left out; a null texture would make `Quad`
        // fill its area with plain colour.
        if (texture)
          Quad(texture, matrix, stroke.area, stroke.color, toTexture.Bounds(stroke.source));
        return;
      }
      case Stroke::Shape::Lettering: {
        const auto& letters =
            textures->Of(*stroke.lettering, stroke.color, StepScale(actual, usualScale));
        const Affine ems = matrix * Affine::Of({}, 0, Vec2{1, 1} * stroke.lettering->size);
        // The colours are already in the texture, so only the opacity is applied here.
        const Color opacity{1, 1, 1, stroke.color.a};
        if (letters.texture) Quad(letters.texture.get(), ems, letters.area, opacity);
        return;
      }
    }
  }

  // Queues one rectangle; a null texture fills it with `color`. `uv` is the part of the texture to
  // show, as fractions of its size.
  void Quad(SDL_Texture* texture, const Affine& matrix, Rect area, Color color,
            Rect uv = {{0, 0}, {1, 1}}) {
    if (texture != batch.texture) {
      Flush();
      batch.texture = texture;
    }
    // Indices count from the start of the batch: the second quad begins at 4 and adds 4, 5, 6 and
    // 4, 6, 7.
    const int first = static_cast<int>(batch.corners.size());
    for (const Vec2 at : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
      const Vec2 point = matrix * (area.min + area.Size() * at), texel = uv.min + uv.Size() * at;
      batch.corners.push_back({{point.x, point.y},
                               sdl::ToSdl(color),
                               {std::clamp(texel.x, 0.f, 1.f), std::clamp(texel.y, 0.f, 1.f)}});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch.triangles.push_back(first + corner);
  }

  void Flush() {
    if (batch.corners.empty()) return;
    SDL_RenderGeometry(renderer.get(), batch.texture, batch.corners.data(),
                       static_cast<int>(batch.corners.size()), batch.triangles.data(),
                       static_cast<int>(batch.triangles.size()));
    batch.corners.clear();
    batch.triangles.clear();
  }

  /// A disc to stretch ellipses from: one quad costs a software rasteriser far less than a fan of
  /// thin triangles, and its edge is smooth.
  sdl::Owned<SDL_Texture> MakeDisc() const {
    constexpr int kSize = 64;
    constexpr float kRadius = kSize / 2.f;
    const sdl::Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) Fail("cannot make a disc");
    sdl::EachPixel(*surface, [&](int x, int y, Uint32& pixel) {
      const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // The distance to the rim in pixels serves as opacity, which fades over the last pixel. At
      // (0, 31) the pixel's centre is about 31.5 from the middle, so it is half opaque. The disc
      // is white so that a stroke's colour can tint it.
      const float inside = kRadius - (middle - Vec2{kRadius, kRadius}).Length();
      const SDL_Color white = sdl::ToSdl(Color{1, 1, 1, std::clamp(inside, 0.f, 1.f)});
      pixel = SDL_MapRGBA(surface->format, white.r, white.g, white.b, white.a);
    });
    sdl::Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
    if (!texture) Fail("cannot make a disc");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
  }

  // Members are destroyed from the bottom up: textures go before their renderer, the renderer
  // before its window, and SDL's video last.
  Video video;
  sdl::Owned<SDL_Window> window;
  sdl::Owned<SDL_Renderer> renderer;
  std::optional<TextureCache> textures;
  sdl::Owned<SDL_Texture> disc;
  /// Quads in a row that share a texture, such as all the shadows, go to the driver in one call:
  /// a software rasteriser spends as long on a call as on the pixels of a small sprite.
  struct {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> corners;
    std::vector<int> triangles;
  } batch;
  Painter painter;
};

Renderer::Renderer() : device_(std::make_unique<Device>(nullptr, 16)) {}

Renderer::Renderer(const std::string& title, int height)
    : device_(std::make_unique<Device>(title.c_str(), height)) {
  // Set before the first frame, so that pictures loaded until then are prepared at the right size.
  // The windowless constructor leaves it at 0, which turns preparing off.
  device_->textures->usualScale = device_->ScreenToWindowPixels().x.x * kSpriteScale;
}

Renderer::~Renderer() = default;

void Renderer::Present() {
  const Affine toWindow = device_->ScreenToWindowPixels();
  device_->textures->usualScale = toWindow.x.x * kSpriteScale;
  device_->Paint({}, toWindow, false);
  SDL_RenderPresent(device_->renderer.get());
}

Bitmap Renderer::Capture(const Shot& shot) {
  const SDL_Rect size = ToSdl(Rect{{}, shot.view.Size() * shot.zoom});
  SDL_Renderer* renderer = device_->renderer.get();
  const sdl::Owned<SDL_Texture> target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                         SDL_TEXTUREACCESS_TARGET, size.w, size.h));
  if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) Fail("cannot take a picture");

  // Moves the view's corner to the origin, then zooms: with a corner at (100, 200) and a zoom of
  // 0.5, the point (300, 400) lands on (100, 100).
  device_->Paint(shot, Affine::Of({}, 0, {shot.zoom, shot.zoom}) * Affine::Of(-shot.view.min),
                 true);
  Bitmap bitmap(size.w, size.h);
  SDL_RenderSetClipRect(renderer, nullptr);
  // Reads from the current target, so it must come before the switch back to the window.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, bitmap.pixels.data(),
                       size.w * 4);
  SDL_SetRenderTarget(renderer, nullptr);
  return bitmap;
}

Vec2 Renderer::WindowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(device_->window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Uses the window's own units, which differ from the pixels of `ScreenToWindowPixels` on a
// high-density display.
Vec2 Renderer::WindowToScreen(Vec2 point) const {
  return Letterbox(WindowSize()).Inverse() * point;
}

}  // namespace tarnwick
