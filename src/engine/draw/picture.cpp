/*
 * Finds a picture's file and reads its measurements from the first 1024 bytes, without decoding an
 * image. `Picture::Load` prefers an SVG to a PNG of the same address, checks the size, and only
 * then offers the picture to the texture cache, which needs the bounds to choose a width. A
 * malformed head or a size out of range ends in `ContentError`.
 */
#include "engine/draw/picture.h"

#include <cstdio>
#include <fstream>

#include "engine/draw/texture_cache.h"

namespace tarnwick {
namespace {

constexpr float kLargest = 8192;

std::string ReadHead(const std::string& path) {
  std::string head(1024, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(head.data(), std::ssize(head));
  head.resize(file.gcount());
  return head;
}

const char* Attribute(const std::string& tag, const std::string& name) {
  // The leading space keeps `width` from matching inside `stroke-width`. The result points into
  // `tag`, which must outlive it.
  const size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? "" : tag.c_str() + at + name.size() + 3;
}

Rect SvgBounds(const std::string& path) {
  const std::string head = ReadHead(path);
  const size_t begin = std::min(head.find("<svg"), head.size());
  const std::string tag = head.substr(begin, head.find('>', begin) - begin);
  Vec2 size, corner, view;
  const bool complete = std::sscanf(Attribute(tag, "width"), "%f", &size.x) == 1 &&
                        std::sscanf(Attribute(tag, "height"), "%f", &size.y) == 1 &&
                        std::sscanf(Attribute(tag, "viewBox"), "%f %f %f %f", &corner.x, &corner.y,
                                    &view.x, &view.y) == 4;
  if (!complete || !(view.x > 0 && view.y > 0) || !(corner.Length() < kLargest)) {
    throw ContentError(path + ":1: expected <svg> with a width, a height and a viewBox");
  }
  // The viewBox origin is scaled to pixels: with a width of 200 and a viewBox from -50 that is 100
  // wide, the left edge lies at -100.
  corner = corner * Vec2{size.x / view.x, size.y / view.y};
  return {corner, corner + size};
}

Rect PngBounds(const std::string& path) {
  const std::string head = ReadHead(path);
  if (head.size() < 24 || !head.starts_with("\x89PNG")) throw ContentError(path + ": not a PNG");
  const auto bigEndian = [&](size_t at) {
    uint32_t value = 0;
    // The highest byte comes first: 0, 0, 1, 44 gives 300.
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(head[i]);
    return static_cast<float>(value);
  };
  return Rect::Around({}, {bigEndian(16), bigEndian(20)});
}

}  // namespace

Asset<Picture> Picture::Load(const std::string& address) {
  auto picture = std::make_shared<Picture>();
  picture->address = address;
  if (const auto svg = Assets::Get().Locate("art/" + address + ".svg")) {
    picture->path = *svg;
    picture->bounds = SvgBounds(*svg);
  } else if (const auto png = Assets::Get().Locate("art/" + address + ".png")) {
    picture->path = *png;
    picture->bounds = PngBounds(*png);
    picture->isVector = false;
  } else {
    throw ContentError("there is no picture art/" + address + ".svg");
  }
  const Vec2 size = picture->bounds.Size();
  // Written as a negation so that a NaN fails too.
  if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargest && size.y <= kLargest)) {
    throw ContentError(picture->path + ": expected a size between 1 and 8192 pixels");
  }
  if (auto* textures = TextureCache::Find()) textures->Prepare(picture);
  return picture;
}

Picture::~Picture() {
  // The cache finds textures by the picture's address in memory, which a later picture may be
  // given.
  if (auto* textures = TextureCache::Find()) textures->Forget(*this);
}

}  // namespace tarnwick
