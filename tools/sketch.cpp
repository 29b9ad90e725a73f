/*
 * Captures the world as a bitmap and draws marks on it, and holds the helpers that frame, caption,
 * tile and save such pictures. Sketch takes places in the world and turns them into pixels with
 * one transform fixed at capture, so its marks fit only the shot it was made from. All marks end
 * in Blend, which clips them to the bitmap. DrawnBounds, WithShape and RoomShot go together to
 * frame an object: measure it, fit the proportions, make the shot.
 */
#include "tools/sketch.h"

#include <SDL_surface.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/draw/font.h"
#include "engine/scene/collider.h"
#include "game/level/level.h"

namespace tarnwick {
namespace {

constexpr Color kWhite, kInk{0.2f, 0.12f, 0.18f};
constexpr Color kCollider{0, 0.5f, 0.1f}, kSpot{0.05f, 0.25f, 0.9f}, kWaypoint{0.85f, 0, 0.2f};
constexpr int kNameSize = 15;

// Pixels are packed as red, green, blue, alpha from the top byte down. The result is opaque
// whatever the alpha of `color`, which only weighs it against what is there.
void Blend(Bitmap& bitmap, int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
  const auto channel = [&](int shift, float value) {
    const auto under = static_cast<float>(bitmap.At(x, y) >> shift & 0xFF);
    return static_cast<uint32_t>(Lerp(under, value * 255, color.a)) << shift;
  };
  bitmap.pixels[y * bitmap.width + x] =
      channel(24, color.r) | channel(16, color.g) | channel(8, color.b) | 0xFF;
}

/// From `start`, at the middle of the line's height, edged in white to be read on anything.
void Write(Bitmap& bitmap, const std::string& text, Vec2 start, int size, Color color) {
  // The wide white pass comes first; the other way round it would cover the letters.
  for (const int outline : {2, 0}) {
    const auto [surface, area] = Font::Get().Render(text, size, outline);
    if (!surface) return;
    const Vec2 corner = start + area.min;
    for (int y = 0; y < surface->h; ++y) {
      // The pitch is in bytes and may exceed the width, so rows are found by it, at 4 bytes a
      // pixel.
      const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
      for (int x = 0; x < surface->w; ++x) {
        Blend(bitmap, static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y,
              (outline ? kWhite : color).Faded(static_cast<float>(row[x] >> 24) / 255));
      }
    }
    SDL_FreeSurface(surface);
  }
}

}  // namespace

Sketch::Sketch(Renderer& renderer, const Shot& shot)
    : bitmap(renderer.Capture(shot)),
      toPixels_(Affine::Of({}, 0, {shot.zoom, shot.zoom}) * Affine::Of(-shot.view.min) *
                Camera::WorldToScreen()) {}

// Edges are rounded and the far one is left out, so boxes that share an edge don't overlap: 2.4 to
// 4.6 fills columns 2, 3 and 4.
void Sketch::Fill(Rect pixels, Color color) {
  for (auto y = std::lround(pixels.min.y); y < std::lround(pixels.max.y); ++y) {
    for (auto x = std::lround(pixels.min.x); x < std::lround(pixels.max.x); ++x)
      Blend(bitmap, static_cast<int>(x), static_cast<int>(y), color);
  }
}

void Sketch::Outline(Rect area, Color color) {
  const auto [min, max] = toPixels_.Bounds(area);
  Fill({min, {max.x, min.y + 2}}, color);
  Fill({min, {min.x + 2, max.y}}, color);
  Fill({{min.x, max.y - 2}, max}, color);
  Fill({{max.x - 2, min.y}, max}, color);
}

void Sketch::Pin(Vec2 at, const std::string& name, Color color) {
  const Vec2 point = toPixels_ * at;
  Fill(Rect::Around(point, {10, 10}), kWhite);
  Fill(Rect::Around(point, {7, 7}), color);
  const Vec2 size{Font::Get().Width(name, kNameSize), kNameSize - 1};
  Rect place = Rect::Around(point + Vec2{size.x / 2 + 7, 0}, size);
  // Each step goes down 4 pixels, so the search ends below the last name at the latest. A second
  // name at the same point, 14 pixels high, settles 16 pixels lower.
  while (std::ranges::any_of(namesWritten_, [&](Rect other) { return other.Overlaps(place); }))
    place = Rect::Around(place.Centre() + Vec2{0, 4}, size);
  namesWritten_.push_back(place);
  Write(bitmap, name, {place.min.x, place.Centre().y}, kNameSize, color);
}

void Sketch::Grid() {
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  const Rect area = toPixels_.Inverse().Bounds({{}, size});
  for (float x = std::ceil(area.min.x); x < area.max.x; ++x) {
    const float column = (toPixels_ * Vec2{x, 0}).x;
    Fill({{column, 0}, {column + 1, size.y}}, kInk.Faded(0.2f));
    // Rounding -0.5 up gives negative zero, which would print as "-0"; adding 0 makes it plain
    // zero.
    Write(bitmap, fmt::format("{}", x + 0), {column - 6, size.y - 12}, kNameSize, kInk);
  }
  for (float y = std::ceil(area.min.y); y < area.max.y; ++y) {
    const float row = (toPixels_ * Vec2{0, y}).y;
    Fill({{0, row}, {size.x, row + 1}}, kInk.Faded(0.2f));
    Write(bitmap, fmt::format("{}", y + 0), {3, row}, kNameSize, kInk);
  }
}

void Sketch::Guides(Object& root) {
  // The first kind that fits wins: an object with a collider is never marked as a step or a spot.
  // Under a level the full name of a spot is kept, as owners differ there; under a single object
  // "door.stand" is cut to "stand".
  root.ForEachInTree([&](const Object& object) {
    const Vec2 at = object.Position().xy();
    if (const auto* collider = object.Get<Collider>()) {
      const Rect box = collider->Bounds();
      const Color color = kCollider.Faded(collider->IsLive() ? 1 : 0.45f);
      Outline(box, color);
      Pin({box.min.x, box.max.y}, object.name, color);
    } else if (object.Get<Step>()) {
      Pin(at, object.name, kWaypoint);
    } else if (const size_t dot = object.name.find('.'); dot != std::string::npos) {
      // The loader names a spot "owner.spot".
      Pin(at, root.Get<Level>() ? object.name : object.name.substr(dot + 1), kSpot);
    }
  });
}

Shot RoomShot(Rect area, int width) {
  // The zoom comes from the width alone, so the height of the picture follows from the proportions
  // of `area`: 330 pixels for a view 660 wide is a zoom of 0.5.
  const Rect view = Camera::WorldToScreen().Bounds(area);
  return {.view = view,
          .zoom = static_cast<float>(width) / view.Size().x,
          .includes = [](const Stroke& stroke) { return stroke.rank.layer != Layer::Canvas; }};
}

Rect VisibleArea() { return Camera::WorldToScreen().Inverse().Bounds(kScreen); }

bool IsFrom(const Stroke& stroke, const Object& root) {
  // A stroke without an object starts at null and so belongs to no root.
  const Object* owner = stroke.object;
  while (owner && owner != &root) owner = owner->parent();
  return owner != nullptr;
}

Rect DrawnBounds(const Object& root, const std::function<bool(const Stroke&)>& only) {
  const Affine toWorld = Camera::WorldToScreen().Inverse();
  std::optional<Rect> bounds;
  Painter painter;
  for (const Stroke& stroke : painter.PaintWorld()) {
    if (!IsFrom(stroke, root) || stroke.color.a <= 0 || (only && !only(stroke))) continue;
    const Rect area = (toWorld * stroke.toScreen).Bounds(stroke.area);
    // The first box is joined with itself. Starting from an empty box at the origin would stretch
    // the result to there.
    bounds = area.Union(bounds.value_or(area));
  }
  return bounds.value_or(Rect::Around(root.Position().xy(), {}));
}

Rect WithShape(Rect area, Vec2 shape) {
  // The larger ratio wins, so the area only grows: 4 by 1 in the shape 330 by 370 becomes 4 by
  // about 4.48.
  return Rect::Around(area.Centre(),
                      shape * std::max(area.Size().x / shape.x, area.Size().y / shape.y));
}

Bitmap Captioned(const Bitmap& picture, const std::vector<std::string>& lines) {
  constexpr int kLineHeight = 26, kLargest = 20, kSmallest = 11;
  Bitmap whole(picture.width, picture.height + kLineHeight * static_cast<int>(lines.size()),
               0xFFFFFFFF);
  whole.Paste(picture, 0, 0);
  const auto room = static_cast<float>(picture.width);
  // Write takes the middle of a line, hence the half line height.
  auto y = static_cast<float>(picture.height) + kLineHeight / 2.f;
  for (const std::string& line : lines) {
    // The text shrinks until it leaves 4 pixels free on each side. At the smallest size a line
    // that is still too long stays centred and loses both ends.
    int size = kLargest;
    const auto width = [&] { return Font::Get().Width(line, static_cast<float>(size)); };
    while (size > kSmallest && width() > room - 8) --size;
    Write(whole, line, {(room - width()) / 2, y}, size, kInk);
    y += kLineHeight;
  }
  return whole;
}

Bitmap Tiled(const std::vector<Bitmap>& cells, int columns) {
  constexpr int kGap = 4;
  const auto count = static_cast<int>(cells.size());
  // With no cells this still gives one column, which keeps the division below from being by zero.
  columns = std::max(1, std::min(columns, count));
  int width = 0, height = 0;
  for (const Bitmap& cell : cells) {
    width = std::max(width, cell.width + kGap);
    height = std::max(height, cell.height + kGap);
  }
  // Each cell brings one gap and the sheet adds a last one. Rows round up: 7 cells in 3 columns
  // take 3 rows.
  Bitmap sheet(columns * width + kGap, (count + columns - 1) / columns * height + kGap, 0x46283CFF);
  for (int i = 0; i < count; ++i)
    sheet.Paste(cells[i], i % columns * width + kGap, i / columns * height + kGap);
  return sheet;
}

void Save(const Bitmap& bitmap, const std::string& file) {
  // A bare file name has an empty parent path, so it is made absolute first to have a folder to
  // create.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // The part file lies in the same folder, so the rename stays within one file system and puts the
  // finished picture in place in one step.
  bitmap.SavePng(file + ".part");
  std::filesystem::rename(file + ".part", file);
}

}  // namespace tarnwick
