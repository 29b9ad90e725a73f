/*
 * Opens the typeface at the sizes and outlines asked for, then measures and renders lines with it.
 * `Faces` caches open faces by size and outline, and the methods fetch what they need from it on
 * each call. Widths come from one fixed size and are scaled, so layout does not depend on the size
 * at which text is rendered.
 */
#include "engine/draw/font.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/content/assets.h"

namespace tarnwick {
namespace {

constexpr int kMeasuringSize = 100;
constexpr size_t kMostFaces = 48;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

char32_t Decode(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  // The mask strips the length bits from the lead byte, and each later byte adds six bits. E1 BA
  // BF gives 1, then 0x7A, then 0x1EBF. `character` must not be empty.
  char32_t code =
      character.size() == 1 ? lead : lead & (0x7F >> std::min<size_t>(character.size(), 7));
  for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
  return code;
}

}  // namespace

struct Font::Faces {
  using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  TTF_Font* At(int size, int outline) {
    // The outline is a setting of the face itself, so each outline needs a face of its own.
    const std::pair key(size, outline);
    if (const auto found = open.find(key); found != open.end()) return found->second.get();
    // Closes every cached face, so a pointer from an earlier `At` must not be used after another
    // call.
    if (open.size() >= kMostFaces) open.clear();

    const std::string path = Assets::Get().Locate("font.ttf").value_or(kSystemFont);
    Face face(TTF_OpenFont(path.c_str(), size), TTF_CloseFont);
    if (!face) throw ContentError(path + " cannot be opened; install fonts-quicksand");
    TTF_SetFontOutline(face.get(), outline);
    // Hinting would make a line's width depend on the window's size.
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return open.emplace(key, std::move(face)).first->second.get();
  }

  std::map<std::pair<int, int>, Face> open;
};

Font::Font() : faces_(std::make_unique<Faces>()) {
  TTF_Init();
  // Opening a face now makes a missing font fail at construction rather than at the first text.
  faces_->At(kMeasuringSize, 0);
}

Font::~Font() {
  // Faces must be closed before the library shuts down; left to the member's own destructor, they
  // would close after it.
  faces_.reset();
  TTF_Quit();
}

float Font::Width(const std::string& text, float size) {
  int width = 0;
  TTF_SizeUTF8(faces_->At(kMeasuringSize, 0), text.c_str(), &width, nullptr);
  return static_cast<float>(width) * size / kMeasuringSize;
}

bool Font::HasGlyphsFor(std::string_view text) {
  for (size_t at = 0, next = 0; at < text.size(); at = next) {
    next = NextCharacter(text, at);
    const char32_t code = Decode(text.substr(at, next - at));
    if (code != '\n' && !TTF_GlyphIsProvided32(faces_->At(kMeasuringSize, 0), code)) return false;
  }
  return true;
}

Font::Rendered Font::Render(const std::string& text, int size, int outline) {
  const auto lineHeight = static_cast<float>(TTF_FontHeight(faces_->At(size, 0)));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(faces_->At(size, outline), text.c_str(), {255, 255, 255, 255});
  if (!surface) return {};
  // Stacked marks make a line taller at the top only, so it is hung from its foot.
  const auto edge = static_cast<float>(outline);
  // With a line height of 40 and an outline of 2, the foot lies 22 below the middle; a surface 54
  // high then reaches up to -32.
  const Vec2 foot{-edge, lineHeight / 2 + edge};
  const Vec2 extent{static_cast<float>(surface->w), static_cast<float>(surface->h)};
  return {surface, {{foot.x, foot.y - extent.y}, {foot.x + extent.x, foot.y}}};
}

size_t NextCharacter(std::string_view text, size_t offset) {
  // Steps over continuation bytes, which start with the bits 10. It advances by at least one byte,
  // so loops built on it end.
  do {
    ++offset;
  } while (offset < text.size() && (text[offset] & 0xC0) == 0x80);
  return offset;
}

}  // namespace tarnwick
