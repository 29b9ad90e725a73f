#include "engine/draw/picture.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdio>
#include <fstream>

#include "engine/draw/texture_cache.h"

namespace tarnwick {
namespace {

constexpr float kLargest = 8192;
/// Five times as many as in the most intricate drawing of the game's own.
constexpr size_t kMostNumbers = 100'000;

std::string ReadHead(const std::string& path) {
  std::string head(1024, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(head.data(), std::ssize(head));
  head.resize(file.gcount());
  return head;
}

const char* Attribute(const std::string& tag, const std::string& name) {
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
  corner = corner * Vec2{size.x / view.x, size.y / view.y};
  return {corner, corner + size};
}

Rect PngBounds(const std::string& path) {
  const std::string head = ReadHead(path);
  if (head.size() < 24 || !head.starts_with("\x89PNG")) throw ContentError(path + ": not a PNG");
  const auto bigEndian = [&](size_t at) {
    uint32_t value = 0;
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
  if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargest && size.y <= kLargest)) {
    throw ContentError(picture->path + ": expected a size between 1 and 8192 pixels");
  }
  if (auto* textures = TextureCache::Find()) textures->Prepare(picture);
  return picture;
}

std::optional<std::string> TooIntricate(std::string_view svg) {
  // Each run of digits is at least a part of a number, so that no way of writing them gets past.
  const auto digit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(svg[at])); };
  size_t numbers = 0;
  for (size_t at = 0; at < svg.size(); ++at) numbers += digit(at) && (at == 0 || !digit(at - 1));
  if (numbers <= kMostNumbers) return std::nullopt;
  return fmt::format("holds more than {} numbers, more than the rasteriser can draw in good time",
                     kMostNumbers);
}

Picture::~Picture() {
  if (auto* textures = TextureCache::Find()) textures->Forget(*this);
}

}  // namespace tarnwick
