/*
 * Turns parsed YAML into values. A record's `Declare` asks for its fields in turn; `Take` finds
 * each one by key or by position and notes its name, and a `Read` overload converts it. `Finish`
 * compares what the file gave with the names noted, so it must come after `Declare`. Values that
 * do not fit throw at their place in the file, while a missing required field is only logged.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "engine/content/files_used.h"
#include "engine/content/registry.h"

namespace tarnwick {
namespace {

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // The whole text has to be used up: 12px stops at the p and fails. So do an empty text and a
  // number too large for the type.
  return error == std::errc() && stop == end;
}

[[noreturn]] void FailExpecting(const Yaml& from, std::string_view expected) {
  from.Fail(fmt::format("expected {}, found '{}'", expected, from.Text()));
}

}  // namespace

const Yaml* Fields::Take(std::string_view key) {
  // The number of fields asked for so far is this one's place in a list, so reordering a `Declare`
  // changes the meaning of content written as lists.
  const size_t position = declared_.size();
  declared_.emplace_back(key);
  if (source_.IsScalar()) return position == 0 ? &source_ : nullptr;
  if (source_.IsList()) {
    return position < source_.Items().size() ? &source_.Items()[position] : nullptr;
  }
  const Yaml* given = nullptr;
  for (const auto& entry : source_.Entries()) {
    const std::string& name = entry.key.Text();
    // The search goes on after a match, so if the first field is given both by name and by
    // shorthand, the later one counts.
    if (name == key || (position == 0 && name == Yaml::kShorthand)) given = &entry.value;
  }
  return given;
}

void Fields::Finish() const {
  const auto expected = [this] { return fmt::format("{}", fmt::join(declared_, ", ")); };
  if (source_.IsScalar() || source_.IsList()) {
    const size_t given = source_.IsList() ? source_.Items().size() : 1;
    // Too few values are no error here: with three fields declared, a list of two passes and a
    // list of four throws.
    if (given > declared_.size()) source_.Fail("too many values; expected " + expected());
    return;
  }
  for (const auto& [key, value] : source_.Entries()) {
    // `Take` gave this entry to the first field, so it is unknown only where no field was
    // declared.
    if (key.Text() == Yaml::kShorthand && !declared_.empty()) continue;
    if (std::ranges::find(declared_, key.Text()) != declared_.end()) continue;
    key.Fail(fmt::format("unknown key '{}'; expected one of {}", key.Text(), expected()));
  }
}

void Fields::ReportMissing(std::string_view key) const {
  log::Error("{}: {} lacks '{}'", source_.Where(), scope_ ? "'" + scope_->name + "'" : "this", key);
}

void Fields::Read(const Yaml& from, bool& value) const {
  if (!IsOneOf(from.Text(), "true", "false")) FailExpecting(from, "true or false");
  value = from.Text() == "true";
}

void Fields::Read(const Yaml& from, int& value) const {
  if (!ParseNumber(from.Text(), value)) FailExpecting(from, "a whole number");
}

// The comparison is negated so that NaN, for which every comparison is false, is turned away as
// well.
void Fields::Read(const Yaml& from, float& value) const {
  // The bound keeps infinities out of everything computed from content.
  if (!ParseNumber(from.Text(), value) || !(std::abs(value) <= 1e6f))
    FailExpecting(from, "a number");
}

void Fields::Read(const Yaml& from, std::string& value) const { value = from.Text(); }

void Fields::Read(const Yaml& from, Vec2& value) const {
  if (!from.IsScalar() && from.Items().size() != 2) from.Fail("expected [x, y]");
  Read(from.IsScalar() ? from : from.Items()[0], value.x);
  Read(from.IsScalar() ? from : from.Items()[1], value.y);
}

void Fields::Read(const Yaml& from, Color& value) const {
  const std::string& text = from.Text();
  uint32_t bits = 0;
  // The length is checked first, so at most eight digits reach the parser and they fit 32 bits.
  if (!IsOneOf(text.size(), 6u, 8u) || !ParseNumber(text, bits, 16)) {
    FailExpecting(from, "a colour such as F4604F or F4604F80");
  }
  // Six digits mean opaque: F4604F becomes F4604FFF. Red is then the top byte, F4 or 244, which
  // gives about 0.957.
  if (text.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void Fields::Read(const Yaml& from, Ref<Object>& value) const {
  value = nullptr;
  if (from.IsNull()) return;
  // Without a scope no name can be resolved, so anything but null throws below.
  if (scope_) value = scope_->Resolve(from.Text());
  if (!value) from.Fail(fmt::format("there is no object '{}'", from.Text()));
}

int Fields::ReadEnum(const Yaml& from, const EnumNames& names) {
  if (const auto value = names.Find(from.Text())) {
    // `try_emplace` keeps the place where the value was first seen.
    if (auto* read = EnumsRead::Find()) read->values[names.type].try_emplace(*value, from.Where());
    return *value;
  }
  constexpr size_t kShortList = 30;
  // With more than 30 names the message gives the type instead of listing them.
  if (names.values.size() > kShortList)
    FailExpecting(from, fmt::format("a value of {}", names.type));
  FailExpecting(from, fmt::format("one of {}", fmt::join(names.values, ", ")));
}

void Fields::FailWrongComponent(const Yaml& from, const std::type_info& wanted) {
  from.Fail(fmt::format("'{}' has no {}", from.Text(), ClassName(wanted)));
}

}  // namespace tarnwick
