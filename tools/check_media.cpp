// Sounds and pictures, read whole as the game would read them, on every core.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "engine/content/assets.h"
#include "engine/core/enum.h"
#include "tools/check.h"

namespace tarnwick {
namespace {

struct Fault {
  size_t at = 0;
  std::string message;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The first place where `text` stops being well-formed XML. The rasteriser reads whatever it can
/// of a file and draws that, so a file cut short shows only its first shapes.
std::optional<Fault> XmlFault(std::string_view text) {
  struct Open {
    std::string_view name;
    size_t at;
  };
  std::vector<Open> open;
  bool rootClosed = false;
  size_t at = 0;
  const auto nameAt = [&](size_t from) {
    size_t end = from;
    while (end < text.size() && !IsSpace(text[end]) && !IsOneOf(text[end], '>', '/', '=')) ++end;
    return text.substr(from, end - from);
  };
  const auto skipTo = [&](size_t from, std::string_view closing) -> std::optional<size_t> {
    const size_t end = text.find(closing, from);
    if (end == std::string_view::npos) return std::nullopt;
    return end + closing.size();
  };
  while (at < text.size()) {
    const size_t tag = std::min(text.find('<', at), text.size());
    if (open.empty() && !std::ranges::all_of(text.substr(at, tag - at), IsSpace))
      return Fault{at, "text outside the <svg> element"};
    if (tag == text.size()) break;
    const std::string_view rest = text.substr(tag);
    std::optional<size_t> end;
    if (rest.starts_with("<!--")) {
      if (!(end = skipTo(tag + 4, "-->"))) return Fault{tag, "a comment is never closed"};
    } else if (rest.starts_with("<![CDATA[")) {
      if (!(end = skipTo(tag + 9, "]]>"))) return Fault{tag, "a CDATA section is never closed"};
    } else if (rest.starts_with("<?")) {
      if (!(end = skipTo(tag + 2, "?>"))) return Fault{tag, "a '<?' is never closed"};
    } else if (rest.starts_with("<!")) {
      if (!(end = skipTo(tag + 2, ">"))) return Fault{tag, "a '<!' is never closed"};
    } else if (rest.starts_with("</")) {
      const std::string_view name = nameAt(tag + 2);
      size_t close = tag + 2 + name.size();
      while (close < text.size() && IsSpace(text[close])) ++close;
      if (close == text.size() || text[close] != '>')
        return Fault{tag, fmt::format("the file ends inside </{}", name)};
      if (open.empty()) return Fault{tag, fmt::format("</{}> closes nothing", name)};
      if (open.back().name != name) {
        return Fault{tag, fmt::format("expected </{}>, found </{}>", open.back().name, name)};
      }
      open.pop_back();
      rootClosed = open.empty();
      end = close + 1;
    } else {
      const std::string_view name = nameAt(tag + 1);
      if (name.empty()) return Fault{tag, "expected a name after '<'"};
      if (rootClosed) return Fault{tag, fmt::format("<{}> after the end of <svg>", name)};
      size_t inside = tag + 1 + name.size();
      // Attributes, each name="value" or name='value'.
      while (true) {
        while (inside < text.size() && IsSpace(text[inside])) ++inside;
        if (inside >= text.size()) return Fault{tag, fmt::format("the file ends inside <{}", name)};
        if (text[inside] == '>' || text.substr(inside).starts_with("/>")) break;
        const std::string_view attribute = nameAt(inside);
        size_t equals = inside + attribute.size();
        while (equals < text.size() && IsSpace(text[equals])) ++equals;
        size_t quote = equals + 1;
        while (quote < text.size() && IsSpace(text[quote])) ++quote;
        if (attribute.empty() || equals >= text.size() || text[equals] != '=' ||
            quote >= text.size() || !IsOneOf(text[quote], '"', '\'')) {
          if (quote >= text.size())
            return Fault{tag, fmt::format("the file ends inside <{}", name)};
          return Fault{inside, fmt::format("expected name=\"value\" in <{}>", name)};
        }
        const size_t closing = text.find(text[quote], quote + 1);
        if (closing == std::string_view::npos)
          return Fault{tag, fmt::format("the file ends inside <{}", name)};
        if (text.substr(quote, closing - quote).find('<') != std::string_view::npos)
          return Fault{quote, fmt::format("a value in <{}> holds '<'", name)};
        inside = closing + 1;
      }
      const bool empty = text[inside] == '/';
      if (!empty) open.push_back({name, tag});
      rootClosed = empty && open.empty();
      end = inside + (empty ? 2 : 1);
    }
    at = *end;
  }
  if (!open.empty())
    return Fault{open.back().at, fmt::format("<{}> is never closed", open.back().name)};
  if (!rootClosed) return Fault{0, "there is no <svg> element"};
  return std::nullopt;
}

/// Whether the pages of an Ogg stream follow each other to the end of the file, the last of them
/// marked as such. A file cut short ends inside a page, or on one that is not the last.
std::optional<std::string> OggFault(std::string_view bytes) {
  constexpr size_t kHeader = 27;
  constexpr char kLastPage = 4;
  size_t at = 0;
  bool last = false;
  while (at < bytes.size()) {
    if (last) return fmt::format("more follows the last page, at byte {}", at);
    const std::string_view page = bytes.substr(at);
    if (!page.starts_with("OggS") || page.size() < kHeader)
      return fmt::format("expected an Ogg page at byte {}", at);
    const size_t segments = static_cast<uint8_t>(page[kHeader - 1]);
    if (page.size() < kHeader + segments) return fmt::format("cut short at byte {}", bytes.size());
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += static_cast<uint8_t>(page[kHeader + i]);
    if (page.size() < kHeader + segments + body)
      return fmt::format("cut short at byte {}", bytes.size());
    last = (page[5] & kLastPage) != 0;
    at += kHeader + segments + body;
  }
  if (!last) return fmt::format("cut short at byte {}, after a page that is not the last", at);
  return std::nullopt;
}

/// Five times as many as in the most intricate drawing of the game's own.
constexpr size_t kMostNumbers = 100'000;

/// The rasteriser's work grows much faster than the number of points in a drawing, and one with
/// too many would hold the check up for minutes.
std::optional<std::string> TooIntricate(std::string_view svg) {
  // Each run of digits is at least a part of a number, so that no way of writing them gets past.
  const auto digit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(svg[at])); };
  size_t numbers = 0;
  for (size_t at = 0; at < svg.size(); ++at) numbers += digit(at) && (at == 0 || !digit(at - 1));
  if (numbers <= kMostNumbers) return std::nullopt;
  return fmt::format("holds more than {} numbers, more than the rasteriser can draw in good time",
                     kMostNumbers);
}

std::optional<std::string> SoundFault(const std::string& path) {
  if (auto fault = OggFault(ReadFile(path).value_or(""))) return path + ": " + *fault;
  // As a short clip is decoded for playing. A long one is decoded as it plays, in the same way.
  Mix_Chunk* samples = Mix_LoadWAV(path.c_str());
  if (!samples) return fmt::format("{}: cannot be decoded: {}", path, Mix_GetError());
  Mix_FreeChunk(samples);
  return std::nullopt;
}

std::optional<std::string> PictureFault(const std::string& path) {
  // Rasterised small: reading the file is most of the work, whatever the size.
  constexpr int kWidth = 16;
  const bool isVector = path.ends_with(".svg");
  if (isVector) {
    const std::string text = ReadFile(path).value_or("");
    if (const auto fault = XmlFault(text)) {
      return fmt::format("{}:{}: {}", path, LineAt(text, fault->at), fault->message);
    }
    if (const auto fault = TooIntricate(text)) return fmt::format("{}: {}", path, *fault);
  }
  SDL_Surface* surface = nullptr;
  if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
    surface = isVector ? IMG_LoadSizedSVG_RW(file, kWidth, 0) : IMG_LoadPNG_RW(file);
    SDL_RWclose(file);
  }
  if (!surface) return fmt::format("{}: cannot be drawn: {}", path, SDL_GetError());
  SDL_FreeSurface(surface);
  return std::nullopt;
}

std::optional<std::string> FaultOf(const std::string& path) {
  return path.ends_with(".ogg") ? SoundFault(path) : PictureFault(path);
}

/// The full paths of the files under `folder` that end in `extension`.
void AddFiles(std::string_view folder, std::string_view extension,
              std::vector<std::string>& paths) {
  for (const std::string& address : Assets::Get().List(folder, extension))
    paths.push_back(*Assets::Get().Locate(address + std::string(extension)));
}

/// The fault of each file, worked out on several threads, the largest files first so that the
/// music does not come last, and reported in order.
void ReportEach(const std::vector<std::string>& paths, int threads) {
  std::vector<size_t> order(paths.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<uintmax_t> sizes;
  sizes.reserve(paths.size());
  for (const std::string& path : paths) sizes.push_back(std::filesystem::file_size(path));
  std::ranges::sort(order, std::greater{}, [&](size_t file) { return sizes[file]; });

  std::vector<std::optional<std::string>> faults(paths.size());
  std::atomic<size_t> next = 0;
  {
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (int i = 0; i < threads; ++i) {
      workers.emplace_back([&] {
        for (size_t n = next++; n < order.size(); n = next++)
          faults[order[n]] = FaultOf(paths[order[n]]);
        SDL_TLSCleanup();  // SDL keeps each thread's last error.
      });
    }
  }
  for (const auto& found : faults) {
    if (found) log::Error("{}", *found);
  }
}

}  // namespace

void CheckMedia(int threads) {
  std::vector<std::string> paths;
  AddFiles("art", ".svg", paths);
  AddFiles("art", ".png", paths);
  AddFiles("audio", ".ogg", paths);
  // The speakers that the check opens play nothing, but the decoder wants to know their format.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    return log::Error("the sounds cannot be checked: {}", Mix_GetError());
  Mix_Init(MIX_INIT_OGG);
  ReportEach(paths, threads);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace tarnwick
