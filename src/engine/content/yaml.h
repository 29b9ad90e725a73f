#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// Content that cannot be used. The message names the file and, where there is one, the line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An immutable value from a content file that remembers where it was written. Cheap to copy.
/// Asking for the wrong shape throws a `ContentError`.
class Yaml {
 public:
  struct Entry;
  /// Where `Over` keeps a scalar that was written as shorthand for a map.
  static constexpr std::string_view kShorthand = "";

  Yaml();
  static Yaml Parse(const std::string& text, const std::string& file);

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  /// A null that `Over` has laid on a value, as opposed to a key that was merely left blank.
  bool IsErasure() const;

  const std::string& Text() const;
  /// Null counts as an empty list and as an empty map.
  const std::vector<Yaml>& Items() const;
  const std::vector<Entry>& Entries() const;
  const Yaml* Find(std::string_view key) const;

  /// This value laid over `base`: maps are merged key by key, anything else replaces.
  Yaml Over(const Yaml& base) const;

  /// Whether this is the last copy: nothing else holds the value, though parts of it may be held.
  bool IsLastCopy() const { return node_.use_count() == 1; }

  /// "file:line"
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  struct Node;
  class Converter;
  explicit Yaml(Node node);

  std::shared_ptr<const Node> node_;
};

struct Yaml::Entry {
  /// A scalar, so that it can be read as an enumeration or blamed in an error.
  Yaml key;
  Yaml value;
};

}  // namespace tarnwick
