#include "engine/content/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>

namespace tarnwick {

struct Yaml::Node {
  enum class Kind { Null, Scalar, List, Map };
  Kind kind = Kind::Null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text;
  std::vector<Yaml> items;
  std::vector<Entry> entries;
  bool isErasure = false;
};

class Yaml::Converter {
 public:
  explicit Converter(const std::string& file) : file_(std::make_shared<std::string>(file)) {}

  Yaml Convert(const YAML::Node& from, int depth) {
    Node node{.file = file_, .line = std::max(from.Mark().line, 0) + 1};
    // Aliases can make a short file endless.
    if (depth > kDeepest || ++count_ > kMostValues) Yaml(node).Fail("too much nesting");

    Yaml inherited;
    if (from.IsScalar()) {
      node.kind = Node::Kind::Scalar;
      node.text = from.Scalar();
    } else if (from.IsSequence()) {
      node.kind = Node::Kind::List;
      for (const auto& item : from) node.items.push_back(Convert(item, depth + 1));
    } else if (from.IsMap()) {
      node.kind = Node::Kind::Map;
      std::set<std::string_view> keys;
      for (const auto& pair : from) {
        Entry entry{Convert(pair.first, depth + 1), Convert(pair.second, depth + 1)};
        const std::string& key = entry.key.Text();
        if (!keys.insert(pair.first.Scalar()).second) {
          entry.key.Fail(fmt::format("duplicate key '{}'", key));
        }
        if (key == "<<") {
          inherited = entry.value;
        } else {
          node.entries.push_back(std::move(entry));
        }
      }
    }
    return Yaml(std::move(node)).Over(inherited);
  }

 private:
  static constexpr int kDeepest = 64, kMostValues = 200'000;
  std::shared_ptr<const std::string> file_;
  int count_ = 0;
};

Yaml::Yaml() {
  static const auto null = std::make_shared<const Node>();
  node_ = null;
}

Yaml::Yaml(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Yaml Yaml::Parse(const std::string& text, const std::string& file) {
  try {
    return Converter(file).Convert(YAML::Load(text), 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

bool Yaml::IsNull() const { return node_->kind == Node::Kind::Null; }
bool Yaml::IsScalar() const { return node_->kind == Node::Kind::Scalar; }
bool Yaml::IsList() const { return node_->kind == Node::Kind::List; }
bool Yaml::IsMap() const { return node_->kind == Node::Kind::Map; }
bool Yaml::IsErasure() const { return node_->isErasure; }

const std::string& Yaml::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return node_->text;
}

const std::vector<Yaml>& Yaml::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return node_->items;
}

const std::vector<Yaml::Entry>& Yaml::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected keys with values");
  return node_->entries;
}

const Yaml* Yaml::Find(std::string_view key) const {
  for (const auto& entry : Entries()) {
    if (entry.key.Text() == key) return &entry.value;
  }
  return nullptr;
}

Yaml Yaml::Over(const Yaml& base) const {
  if (IsNull() && (!base.IsNull() || base.IsErasure())) {
    return Yaml(Node{.file = node_->file, .line = node_->line, .isErasure = true});
  }
  const auto mergeable = [](const Yaml& value) { return value.IsMap() || value.IsScalar(); };
  if (!mergeable(*this) || !mergeable(base) || (IsScalar() && base.IsScalar())) return *this;

  const auto entriesOf = [](const Yaml& value) -> std::vector<Entry> {
    if (value.IsMap()) return value.Entries();
    Node key = *value.node_;
    key.text = kShorthand;
    return {{Yaml(std::move(key)), value}};
  };
  Node merged{.kind = Node::Kind::Map, .file = node_->file, .line = node_->line};
  merged.entries = entriesOf(base);
  // Shorthand and the field it stands for have different keys. Whichever comes last counts.
  const bool latestLast = IsScalar() || base.IsScalar() || base.Find(kShorthand);
  for (const auto& entry : entriesOf(*this)) {
    const auto same = std::ranges::find_if(
        merged.entries, [&](const Entry& old) { return old.key.Text() == entry.key.Text(); });
    if (same == merged.entries.end()) {
      merged.entries.push_back(entry);
    } else {
      *same = {entry.key, entry.value.Over(same->value)};
      if (latestLast) std::rotate(same, same + 1, merged.entries.end());
    }
  }
  return Yaml(std::move(merged));
}

std::string Yaml::Where() const {
  return node_->file ? fmt::format("{}:{}", *node_->file, node_->line) : "(no file)";
}

void Yaml::Fail(std::string_view message) const {
  throw ContentError(fmt::format("{}: {}", Where(), message));
}

}  // namespace tarnwick
