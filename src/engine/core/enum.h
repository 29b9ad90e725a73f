#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration, numbered from 0, whose values content files and the log can name.
#define NAMED_ENUM(Type, ...)                                          \
  enum class Type { __VA_ARGS__ };                                     \
  [[maybe_unused]] inline const ::tarnwick::EnumNames& NamesOf(Type) { \
    static const ::tarnwick::EnumNames names(#Type, #__VA_ARGS__);     \
    return names;                                                      \
  }                                                                    \
  static_assert(true)

namespace tarnwick {

struct EnumNames {
  EnumNames(std::string_view type, std::string_view commaSeparated);

  /// A value that has no name is spelled as its number.
  std::string Name(int value) const;
  std::optional<int> Find(std::string_view name) const;

  std::string_view type;
  std::vector<std::string_view> values;
};

template <class E>
concept NamedEnum = requires(E value) {
  NamesOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
  return NamesOf(value).Name(static_cast<int>(value));
}

template <NamedEnum E>
int CountOf() {
  return static_cast<int>(NamesOf(E{}).values.size());
}

template <class T, class... Candidates>
bool IsOneOf(const T& value, const Candidates&... candidates) {
  return ((value == candidates) || ...);
}

}  // namespace tarnwick
