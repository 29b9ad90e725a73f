#include "platform/preferences_file.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>

namespace tarnwick {
namespace {

using nlohmann::json;

/// U+FFFD, which stands for what could not be read.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// A spot that had to be mended before the file could be parsed.
struct Spot {
  size_t offset;
  /// Which member of the object it is in, counted from 0, or -1 outside all.
  int member;
  const char *what, *readAs;
};

/// The length of the well-formed UTF-8 character that starts `text`, or 0.
size_t Utf8Length(std::string_view text) {
  const auto byte = [&](size_t at) { return at < text.size() ? uint8_t(text[at]) : 0; };
  const auto follows = [&](size_t at, uint8_t low = 0x80, uint8_t high = 0xBF) {
    return byte(at) >= low && byte(at) <= high;
  };
  const uint8_t lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
  // The lead byte narrows its first follower: no overlong forms, no surrogates, nothing past
  // U+10FFFF.
  const auto three = [&](uint8_t low, uint8_t high) { return follows(1, low, high) && follows(2); };
  if (lead == 0xE0) return three(0xA0, 0xBF) ? 3 : 0;
  if (lead == 0xED) return three(0x80, 0x9F) ? 3 : 0;
  if (lead >= 0xE1 && lead <= 0xEF) return three(0x80, 0xBF) ? 3 : 0;
  const auto four = [&](uint8_t low, uint8_t high) { return three(low, high) && follows(3); };
  if (lead == 0xF0) return four(0x90, 0xBF) ? 4 : 0;
  if (lead >= 0xF1 && lead <= 0xF3) return four(0x80, 0xBF) ? 4 : 0;
  if (lead == 0xF4) return four(0x80, 0x8F) ? 4 : 0;
  return 0;
}

std::optional<unsigned> Escaped(std::string_view text, size_t at) {
  if (text.substr(at, 2) != "\\u" || text.size() < at + 6) return std::nullopt;
  unsigned code = 0;
  for (char digit : text.substr(at + 2, 4)) {
    const int value = std::isdigit(uint8_t(digit))    ? digit - '0'
                      : std::isxdigit(uint8_t(digit)) ? std::tolower(digit) - 'a' + 10
                                                      : -1;
    if (value < 0) return std::nullopt;
    code = code * 16 + value;
  }
  return code;
}

/// The text with every string made valid, and NUL bytes between the values made spaces. The JSON
/// parser gives up on the first bad byte; this keeps it to the one string that holds it.
class Mender {
 public:
  explicit Mender(std::string_view text) : text_(text) {
    int depth = 0, member = -1;
    bool keyNext = false;
    for (size_t at = 0; at < text.size();) {
      const char c = text[at];
      if (c == '"') {
        if (depth == 1 && keyNext) ++member, keyNext = false;
        at = String(at, depth >= 1 ? member : -1);
        continue;
      }
      if (c == '{' || c == '[') ++depth, keyNext = depth == 1 && c == '{';
      if (c == '}' || c == ']') --depth;
      if (c == ',' && depth == 1) keyNext = true;
      if (c == '\0') {
        Replace(at, 1, " ", -1, "a NUL byte", "a space");
      } else {
        mended_ += c;
      }
      ++at;
    }
  }

  const std::string& text() const { return mended_; }
  const std::vector<Spot>& spots() const { return spots_; }
  /// Where a byte of the mended text was in the original.
  size_t Original(size_t at) const {
    long shift = 0;
    for (const auto& [from, by] : shifts_) shift = from <= at ? by : shift;
    return at - shift;
  }

 private:
  /// Copies the string that starts at `at`, and answers where it ends.
  size_t String(size_t at, int member) {
    mended_ += text_[at++];
    while (at < text_.size() && text_[at] != '"') {
      const auto c = uint8_t(text_[at]);
      if (c == '\\') {
        const auto code = Escaped(text_, at);
        const bool high = code && *code >= 0xD800 && *code <= 0xDBFF;
        const auto next = high ? Escaped(text_, at + 6) : std::nullopt;
        const size_t length = next && *next >= 0xDC00 && *next <= 0xDFFF ? 12 : code ? 6 : 2;
        if (code && *code >= 0xD800 && *code <= 0xDFFF && length == 6) {
          Replace(at, 6, "\\ufffd", member, "a lone surrogate escape", "U+FFFD");
        } else {
          mended_ += text_.substr(at, length);
        }
        at += length;
      } else if (c < 0x20) {
        Replace(at, 1, kReplacement, member, c == 0 ? "a NUL byte" : "a bare control character",
                "U+FFFD");
        ++at;
      } else if (const size_t length = c < 0x80 ? 1 : Utf8Length(text_.substr(at))) {
        mended_ += text_.substr(at, length);
        at += length;
      } else {
        Replace(at, 1, kReplacement, member, "a byte that is not UTF-8 text", "U+FFFD");
        ++at;
      }
    }
    if (at < text_.size()) mended_ += text_[at++];
    return at;
  }

  void Replace(size_t at, size_t length, std::string_view with, int member, const char* what,
               const char* readAs) {
    spots_.push_back({at, member, what, readAs});
    mended_ += with;
    const long shift = shifts_.empty() ? 0 : shifts_.back().second;
    shifts_.emplace_back(mended_.size(), shift + long(with.size()) - long(length));
  }

  std::string_view text_;
  std::string mended_;
  std::vector<Spot> spots_;
  /// From which mended byte on, and by how much, the mended text runs ahead of the original.
  std::vector<std::pair<size_t, long>> shifts_;
};

/// Why the game cannot read `value`, or nothing.
std::string FaultOf(const json& value) {
  if (value.is_string()) return "";
  // The library keeps a number past the signed range apart, and its signed reading wraps.
  const bool fits = value.is_number_unsigned()  ? std::in_range<int>(value.get<uint64_t>())
                    : value.is_number_integer() ? std::in_range<int>(value.get<int64_t>())
                                                : false;
  if (fits) return "";
  if (value.is_number_integer()) return fmt::format("{}, too large a number", value.dump());
  if (value.is_number()) return fmt::format("{}, not a whole number", value.dump());
  if (value.is_boolean() || value.is_null()) return value.dump();
  return value.is_object() ? "an object" : "an array";
}

}  // namespace

PreferencesFile ReadPreferencesFile(std::string_view text) {
  PreferencesFile file;
  const Mender mender(text);
  std::vector<std::string> keys;
  bool object = false;
  const auto member = [&](int depth, json::parse_event_t event, json& parsed) {
    if (depth == 0) object = object || event == json::parse_event_t::object_start;
    if (depth != 1 || !object) return true;
    if (event == json::parse_event_t::key) {
      keys.push_back(parsed.get<std::string>());
      return true;
    }
    if (event != json::parse_event_t::value && event != json::parse_event_t::object_end &&
        event != json::parse_event_t::array_end) {
      return true;
    }
    std::string fault = FaultOf(parsed);
    const int index = int(keys.size()) - 1;
    for (const Spot& spot : mender.spots()) {
      if (spot.member == index && fault.empty())
        fault = fmt::format("{} at byte {}", spot.what, spot.offset);
    }
    const auto held = file.members.find(keys.back());
    if (held == file.members.end()) {
      file.members.emplace(keys.back(), PreferencesFile::Member{std::move(parsed), fault});
      return false;
    }
    file.altered = true;
    file.notes.push_back(
        fmt::format("\"{}\" is there twice; the first readable one is used", held->first));
    if (!held->second.fault.empty() && fault.empty()) held->second = {std::move(parsed), ""};
    return false;
  };
  try {
    const json root = json::parse(mender.text(), member);
    if (!object)
      file.damage = fmt::format("at byte 0: it holds {}, not an object",
                                FaultOf(root).empty() ? "a lone string" : FaultOf(root));
  } catch (const json::parse_error& error) {
    // The message runs "[json.exception.parse_error.101] parse error at line 1, column 2: why".
    const std::string_view what = error.what();
    const size_t why = what.find(": ", what.find("column"));
    file.damage =
        fmt::format("at byte {}: {}", mender.Original(error.byte > 0 ? error.byte - 1 : 0),
                    why == what.npos ? what : what.substr(why + 2));
  }
  if (!file.damage.empty()) file.members.clear();
  for (const Spot& spot : mender.spots()) {
    file.altered = true;
    const bool inside = spot.member >= 0 && spot.member < int(keys.size());
    file.notes.push_back(fmt::format("{} at byte {}{} is read as {}", spot.what, spot.offset,
                                     inside ? fmt::format(" in \"{}\"", keys[spot.member]) : "",
                                     spot.readAs));
  }
  return file;
}

}  // namespace tarnwick
