/*
 * Parses YAML with libyaml into immutable shared nodes, and lays one value over another. Converter
 * pulls events one at a time and recurses through Value and Map, giving each node its file and
 * line so that Fail can name the place. It also counts values and depth as it goes, charging an
 * alias for the whole value it repeats. Over never changes its operands: it returns one of them or
 * builds a new node, and serves both "<<" keys and prefabs.
 */
#include "engine/content/yaml.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>

namespace tarnwick {

// A null or scalar leaves `items` and `entries` empty, which is what lets Items and Entries return
// them for a null. Nodes of one document share `file`.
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

/// Builds the first document of a text from the parser's events. A value under an anchor is built
/// once and shared by its aliases.
class Yaml::Converter {
 public:
  // The parser reads the text in place and text_ is only a view, so the string must outlive the
  // converter.
  Converter(const std::string& text, const std::string& file)
      : text_(text), file_(std::make_shared<std::string>(file)) {
    yaml_parser_initialize(&parser_);
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size());
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() {
    if (held_) yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }

  Yaml Document() {
    Next();  // the start of the stream
    // An empty file is a null that still knows where it came from.
    if (Next() == YAML_STREAM_END_EVENT) return Yaml(Node{.file = file_, .line = 1});
    Next();
    return Value(0).value;
  }

 private:
  /// With how many values it took and how deep it goes, so that aliases cost what they stand for.
  struct Built {
    // A scalar is 1 value of height 0. A list of three scalars is 4 values of height 1.
    Yaml value;
    int values = 1, height = 0;
  };

  yaml_event_type_t Next() {
    // Frees the strings of the previous event, so whatever is needed from it must be copied first.
    // After a failed parse held_ is false, and the destructor has no event to delete.
    if (held_) yaml_event_delete(&event_);
    held_ = yaml_parser_parse(&parser_, &event_);
    if (!held_) {
      throw ContentError(fmt::format("{}:{}: {}", *file_, ProblemLine() + 1, Problem()));
    }
    return event_.type;
  }

  /// Counted from 0.
  size_t ProblemLine() const {
    // A character that cannot be read is found by its place in the text, not by line.
    if (parser_.error == YAML_READER_ERROR) {
      return std::ranges::count(text_.substr(0, parser_.problem_offset), '\n');
    }
    // At the end of the text the parser stands on a line after the last.
    const size_t lastLine = std::ranges::count(text_, '\n') - (text_.ends_with('\n') ? 1 : 0);
    return std::min(parser_.problem_mark.line, lastLine);
  }

  std::string Problem() const {
    std::string problem = parser_.problem ? parser_.problem : "unreadable";
    if (parser_.context) problem += fmt::format(" {}", parser_.context);
    return problem;
  }

  /// Reads the value whose first event is the current one, and leaves its last event current.
  Built Value(int depth) {
    Node node{.file = file_, .line = static_cast<int>(event_.start_mark.line) + 1};
    ExpectDepth(node, depth);
    if (event_.type == YAML_ALIAS_EVENT) {
      const auto known = anchors_.find(Text(event_.data.alias.anchor));
      if (known == anchors_.end()) {
        Yaml(node).Fail(
            fmt::format("no value before this is named &{}", Text(event_.data.alias.anchor)));
      }
      // The alias is charged in full: one that stands for 4 values adds 4 to the count, and its
      // deepest part must fit within the depth limit here.
      Count(node, known->second.values, depth + known->second.height);
      return known->second;
    }

    // The event goes with the next one read.
    std::string anchor;
    const auto keep = [&](const yaml_char_t* name) {
      if (name) anchor = Text(name);
    };
    Built built;
    if (event_.type == YAML_SCALAR_EVENT) {
      const auto& scalar = event_.data.scalar;
      keep(scalar.anchor);
      node.text.assign(reinterpret_cast<const char*>(scalar.value), scalar.length);
      // Only an unquoted ~ is null; a quoted one is text. A key with nothing after it arrives as
      // an empty plain scalar, and so is null too.
      node.kind = scalar.plain_implicit && kNulls.contains(node.text) ? Node::Kind::Null
                                                                      : Node::Kind::Scalar;
      Count(node, 1, depth);
      built.value = Yaml(std::move(node));
    } else if (event_.type == YAML_SEQUENCE_START_EVENT) {
      keep(event_.data.sequence_start.anchor);
      node.kind = Node::Kind::List;
      Count(node, 1, depth);
      while (Next() != YAML_SEQUENCE_END_EVENT) node.items.push_back(Part(Value(depth + 1), built));
      built.value = Yaml(std::move(node));
    } else {
      keep(event_.data.mapping_start.anchor);
      built.value = Map(std::move(node), depth, built);
    }
    // Stored only once the value is complete, so a value cannot hold an alias of itself and no
    // cycle can form. An anchor used again replaces the earlier one for the aliases that follow.
    if (!anchor.empty()) anchors_[anchor] = built;
    return built;
  }

  Yaml Map(Node node, int depth, Built& built) {
    node.kind = Node::Kind::Map;
    Count(node, 1, depth);
    std::set<std::string> keys;
    Yaml inherited;
    while (Next() != YAML_MAPPING_END_EVENT) {
      Yaml key = Part(Value(depth + 1), built);
      // Value left the key's last event current, so this steps to the first event of the key's
      // value.
      Next();
      Entry entry{std::move(key), Part(Value(depth + 1), built)};
      // Text throws for a key that is a list, a map or null, so the entries of a parsed map have
      // scalar keys.
      if (!keys.insert(entry.key.Text()).second) {
        entry.key.Fail(fmt::format("duplicate key '{}'", entry.key.Text()));
      }
      if (entry.key.Text() == "<<") {
        inherited = entry.value;
      } else {
        node.entries.push_back(std::move(entry));
      }
    }
    // Merging at the end lets the map's own keys win wherever "<<" stands. Nested maps merge as
    // well: pos {x: 5} over an inherited pos {x: 1, y: 2} gives {x: 5, y: 2}.
    return Yaml(std::move(node)).Over(inherited);
  }

  /// Adds a part to what `whole` took.
  static Yaml Part(Built part, Built& whole) {
    whole.values += part.values;
    whole.height = std::max(whole.height, part.height + 1);
    return std::move(part.value);
  }

  /// Aliases of aliases can make a short file endless. The largest file of ours holds 2,500.
  void Count(const Node& at, int values, int depth) {
    // No built value stands for more than kMostValues, so the sum stays far below what an int
    // holds before the test stops it.
    count_ += values;
    if (count_ > kMostValues) {
      Yaml(at).Fail(
          fmt::format("more than {} values, counting what each alias stands for", kMostValues));
    }
    ExpectDepth(at, depth);
  }

  static void ExpectDepth(const Node& at, int depth) {
    if (depth > kDeepest) Yaml(at).Fail(fmt::format("nested more than {} deep", kDeepest));
  }

  static std::string Text(const yaml_char_t* text) { return reinterpret_cast<const char*>(text); }

  static constexpr int kDeepest = 64, kMostValues = 200'000;
  static inline const std::set<std::string, std::less<>> kNulls = {"", "~", "null", "Null", "NULL"};
  std::string_view text_;
  std::shared_ptr<const std::string> file_;
  yaml_parser_t parser_{};
  yaml_event_t event_{};
  bool held_ = false;
  int count_ = 0;
  std::map<std::string, Built> anchors_;
};

Yaml::Yaml() {
  // One null shared by default-made values, so that the accessors have a node to read.
  static const auto null = std::make_shared<const Node>();
  node_ = null;
}

Yaml::Yaml(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Yaml Yaml::Parse(const std::string& text, const std::string& file) {
  return Converter(text, file).Document();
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

// The pointer leads into the shared node and is good only while some copy of this value lives. A
// null finds nothing; a scalar or a list throws.
const Yaml* Yaml::Find(std::string_view key) const {
  for (const auto& entry : Entries()) {
    if (entry.key.Text() == key) return &entry.value;
  }
  return nullptr;
}

Yaml Yaml::Over(const Yaml& base) const {
  // Null over a value, or over an earlier erasure, is an erasure, so it lasts through a chain of
  // prefabs. Null over a plain null falls through and stays plain.
  if (IsNull() && (!base.IsNull() || base.IsErasure())) {
    return Yaml(Node{.file = node_->file, .line = node_->line, .isErasure = true});
  }
  const auto mergeable = [](const Yaml& value) { return value.IsMap() || value.IsScalar(); };
  // Lists and two scalars replace outright. A scalar meeting a map is merged: 5 over {max: 3}
  // gives {max: 3, "": 5}.
  if (!mergeable(*this) || !mergeable(base) || (IsScalar() && base.IsScalar())) return *this;

  const auto entriesOf = [](const Yaml& value) -> std::vector<Entry> {
    if (value.IsMap()) return value.Entries();
    // Copying the scalar's node gives the key its file and line, so an error about the key still
    // points at the text.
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
      // Laying {max: 4} over {max: 3, "": 5} moves max behind the shorthand, so a reader taking
      // entries in order meets the newer value last. Other merges keep the order of the base.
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
