/*
 * Reads the play files of levels and turns level arguments into numbers. `Playbook::Of` parses a
 * document through the `Declare` methods, which nest from playbook to routes to moves, and values
 * they refuse fail with their place in the source. `Move::Text` writes the form that `Move::Parse`
 * reads, so moves are listed as a route would hold them.
 */
#include "tools/levels.h"

#include <fmt/core.h>

#include <regex>
#include <sstream>

#include "engine/content/fields.h"

namespace tarnwick {

// The conditions test a verb together with its operands, so a bad operand falls through to the
// last branch, which lets only "page" pass: a drag of an unknown item or "wait 0" gives nullopt.
std::optional<Move> Move::Parse(const std::string& text) {
  std::istringstream words(text);
  std::string verb, item, rest;
  Move move;
  words >> verb;
  if (verb == "tap" && words >> move.target) {
    move.kind = Kind::Tap;
  } else if (verb == "drag" && words >> item >> move.target && NamesOf(move.item).Find(item)) {
    move.kind = Kind::Drag;
    move.item = EnumObject{*NamesOf(move.item).Find(item)};
  } else if (verb == "wait" && words >> move.seconds && move.seconds > 0) {
    move.kind = Kind::Wait;
  } else if (verb != "page") {
    return std::nullopt;
  }
  // A leftover word spoils the move: "tap desk now" leaves "now" for `rest`, and the result is
  // nullopt.
  return words >> rest ? std::nullopt : std::optional(move);
}

void Move::Declare(Fields& f) {
  std::string text;
  f.Required("move", text);
  const auto move = Parse(text);
  if (!move) {
    f.source().Fail("'" + text + "': expected tap X, drag ITEM X (an EnumObject), page or wait N");
  }
  *this = *move;
}

std::string Move::Text() const {
  if (kind == Kind::Tap) return "tap " + target;
  if (kind == Kind::Drag) return fmt::format("drag {} {}", NameOf(item), target);
  return kind == Kind::Page ? "page" : fmt::format("wait {}", seconds);
}

std::string ListMoves(const std::vector<Move>& moves) {
  std::string list;
  for (const Move& move : moves) list += (list.empty() ? "" : ", ") + move.Text();
  return "[" + list + "]";
}

void Framing::Declare(Fields& f) {
  f.Optional(FIELD(at));
  f.Optional(FIELD(width));
  f.Optional(FIELD(before));
  // A width left out counts as 1 here and so passes.
  if (width.value_or(1) < 1 || before < 0)
    f.source().Fail("expected a width of 1 or more, and no time below 0");
}

void Route::Declare(Fields& f) {
  source = f.source();
  f.Required(FIELD(ends));
  f.Required(FIELD(moves));
  f.Optional(FIELD(picture));
  f.Optional(FIELD(unchanged));
  f.Optional(FIELD(twice));
  f.Optional(FIELD(outside));
  f.Optional(FIELD(covered));
  f.Optional(FIELD(overlaps));
  f.Optional(FIELD(shown));
}

Playbook Playbook::Of(int level) {
  return Parse<Playbook>(Assets::Get().Document("levels/" + LevelName(level) + ".play"));
}

Playbook Playbook::Of(int level, const Engine::Options& options) {
  // Not named again, yet it must live through the call below, which reads by way of
  // `Assets::Get()`.
  const Assets assets(options.assetFolders);
  return Of(level);
}

void Playbook::Declare(Fields& f) {
  source = f.source();
  f.Required(FIELD(hint));
  f.Required(FIELD(answer));
  f.Required(FIELD(routes));
  f.Optional(FIELD(thumb));
  f.Optional(FIELD(picture));
}

const Route& Playbook::Win() const {
  for (const auto& [name, route] : routes) {
    if (route.ends == Ending::win) return route;
  }
  source.Fail("expected a route that wins");
}

std::string LevelName(int level) { return NameOf(IDLEVEL{level}); }

std::vector<int> SelectLevels(const std::string& text, const Engine::Options& options) {
  int first = 1, last = CountOf<IDLEVEL>() - 1;
  if (std::smatch range; std::regex_match(text, range, std::regex(R"((\d{1,3})(-(\d{1,3}))?)"))) {
    first = std::stoi(range[1]);
    // For "10-18" group 3 matches and ends the range; for "7" it does not, and group 1 serves as
    // both ends. A range that reaches too far is cut to the last IDLEVEL.
    last = std::min(last, std::stoi(range[range[3].matched ? 3 : 1]));
  } else if (text != "all") {
    throw std::runtime_error("'" + text + "': expected a number, a range such as 10-18, or all");
  }

  const Assets assets(options.assetFolders);
  std::vector<int> levels;
  for (int level = first; level <= last; ++level) {
    if (assets.Locate("levels/" + LevelName(level) + ".yaml")) levels.push_back(level);
  }
  // Also reached by a range that runs backwards, such as 18-10, for which the loop makes no pass.
  if (levels.empty()) throw std::runtime_error("there is no level " + text);
  return levels;
}

}  // namespace tarnwick
