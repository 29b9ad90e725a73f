#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/yaml.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "game/data/enums.h"

namespace tarnwick {

class Fields;

/// One thing a player does, written as "tap desk", "drag Test desk", "page" or "wait 1.5".
struct Move {
  enum class Kind { Tap, Drag, Page, Wait };

  static std::optional<Move> Parse(const std::string& text);
  void Declare(Fields& f);
  std::string Text() const;

  Kind kind = Kind::Page;
  std::string target;
  EnumObject item{};
  float seconds = 0;
};

/// As a route would list them.
std::string ListMoves(const std::vector<Move>& moves);

/// An author's say in how a picture is taken. What is left out is chosen by the tool.
struct Framing {
  void Declare(Fields& f);

  /// Its centre, in the world, and its width in units.
  std::optional<Vec2> at;
  std::optional<float> width;
  /// Seconds before the popup.
  float before = 0;
};

NAMED_ENUM(Ending, win, lose);

struct Route {
  void Declare(Fields& f);

  Ending ends{};
  std::vector<Move> moves;
  std::optional<Framing> picture;
  /// Moves that put an item into the bar and rightly leave the picture as it was, with the reason.
  std::vector<std::pair<std::string, std::string>> unchanged;
  /// Why the ending rightly shows the test in two places.
  std::optional<std::string> twice;
  /// Who or what the picture rightly cuts off, hides more than a third of, or lets another's sign
  /// fall on the face or thought of (by the names moves use), with the reasons; and why a win
  /// shows the test.
  std::vector<std::pair<std::string, std::string>> outside, covered, overlaps;
  std::optional<std::string> shown;
  Yaml source;
};

/// A level's .play.yaml.
struct Playbook {
  /// Needs `Assets`. Throws `ContentError`.
  static Playbook Of(int level);
  /// For when no game is running.
  static Playbook Of(int level, const Engine::Options& options);
  void Declare(Fields& f);

  /// The first route that wins.
  const Route& Win() const;

  std::vector<std::string> hint, answer;
  std::vector<std::pair<std::string, Route>> routes;
  Framing thumb, picture;
  Yaml source;
};

/// "LV007"
std::string LevelName(int level);
/// The levels meant by "7", "10-18" or "all". A range takes those whose files exist.
std::vector<int> SelectLevels(const std::string& text, const Engine::Options& options);

}  // namespace tarnwick
