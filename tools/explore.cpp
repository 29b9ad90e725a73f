#include <algorithm>
#include <map>

#include "game/level/drag_drop.h"
#include "game/level/game_manager.h"
#include "tools/commands.h"
#include "tools/playthrough.h"
#include "tools/situation.h"

// A breadth-first search of a level's situations. To go back to one, it retries the level and makes
// the same moves again, which takes about a millisecond: less than a copy of the process would.

namespace tarnwick {
namespace {

constexpr size_t kMostSituations = 20'000, kMostFaultsShown = 5;
/// Seconds of a search with the blocker down that are told apart.
constexpr int kLongestWait = 30;

using Moves = std::vector<Move>;

bool IsSearching() { return Manager().m_stateGame == StateGame::Finding; }

Moves Then(Moves moves, const Move& move) {
  moves.push_back(move);
  return moves;
}

Moves PossibleMoves() {
  std::set<EnumObject> items;
  for (const auto& slot : Manager().listDragObjects) {
    if (slot->IsLive()) items.insert(slot->enumObject);
  }
  Moves moves;
  for (const auto& [name, target] : Playthrough::Targets()) {
    moves.push_back({Move::Kind::Tap, name});
    for (const EnumObject item : items) moves.push_back({Move::Kind::Drag, name, item});
  }
  moves.push_back({Move::Kind::Page});
  if (!Playthrough::IsAtRest()) moves.push_back({.kind = Move::Kind::Wait, .seconds = 1});
  return moves;
}

/// Tells the situation that `path` has led to from every other.
std::string KeyAfter(const Moves& path) {
  if (!IsSearching() || Playthrough::IsAtRest()) return DescribeSituation();
  // While the search runs on, time alone makes a difference.
  const auto waits = std::ranges::count(path, Move::Kind::Wait, &Move::kind);
  return fmt::format("{} {}", std::min<long>(waits, kLongestWait), DescribeSituation());
}

class Explorer {
 public:
  Explorer(const Setup& setup, int level) : game_(setup.engine, level) {}

  void Run(Report& report) {
    game_.Retry();
    Reach({}, 0);
    for (size_t i = 0; i < situations_.size(); ++i) {
      if (i == kMostSituations) return report.Fail("too many situations to explore");
      Expand(i);
    }
    FindDeadEnds();

    report.summary = fmt::format("{} situations", situations_.size());
    for (const auto& [ending, path] : endings_)
      report.Say(fmt::format("  {}: {}", ending.first, ListMoves(path)));
    for (size_t i = 0; i < std::min(faults_.size(), kMostFaultsShown); ++i) report.Fail(faults_[i]);
    if (!canBeWon_) report.Fail("the level cannot be won");
  }

 private:
  struct Situation {
    /// The shortest way here, and the situation before its last move.
    Moves path;
    size_t parent;
    std::vector<size_t> comesFrom;
    bool canEnd = false;
  };

  void Reach(const Moves& path, size_t from) {
    const auto [known, isNew] = indices_.emplace(KeyAfter(path), situations_.size());
    if (isNew) situations_.push_back({path, from});
    situations_[known->second].comesFrom.push_back(from);
  }

  void Replay(const Moves& path) {
    game_.Retry();
    for (const Move& move : path) {
      game_.Make(move);
      game_.Settle();
    }
  }

  /// Tries every move in a situation.
  void Expand(size_t from) {
    const Moves path = situations_[from].path;
    Replay(path);
    bool stillThere = true;
    for (const Move& move : PossibleMoves()) {
      if (!stillThere) Replay(path);
      const Moves longer = Then(path, move);
      bool made = false;
      const Report attempt = Collect([&](Report&) {
        made = TryToMake(move);
        if (made) game_.Settle();
      });
      stillThere = !made && !attempt.errors && !IsSearching();

      if (attempt.errors) {
        AddFault(attempt.FirstError(), longer);
      } else if (const auto result = Playthrough::Result()) {
        situations_[from].canEnd = true;
        if (made) AddEnding(*result, longer);
      } else if (made) {
        Reach(longer, from);
      }
    }
  }

  bool TryToMake(const Move& move) try {
    game_.Make(move);
    return true;
  } catch (const PilotError&) {
    return false;
  }

  void AddEnding(Ending result, const Moves& path) {
    const std::string ending =
        fmt::format("{} (case {}, picture {})", NameOf(result), NameOf(Manager().idListStepChoose),
                    NameOf(Manager().GetIdSpriteResult()));
    endings_.emplace(std::pair(ending, path.back().Text()), path);
    canBeWon_ |= result == Ending::win;
  }

  /// Each is told once, with the shortest way to it.
  void AddFault(const std::string& what, const Moves& path) {
    if (faultsSeen_.insert(what).second)
      faults_.push_back(fmt::format("after {}: {}", ListMoves(path), what));
  }

  void FindDeadEnds() {
    std::vector<size_t> open;
    for (size_t i = 0; i < situations_.size(); ++i) {
      if (situations_[i].canEnd) open.push_back(i);
    }
    for (size_t i = 0; i < open.size(); ++i) {
      for (const size_t before : situations_[open[i]].comesFrom) {
        if (!std::exchange(situations_[before].canEnd, true)) open.push_back(before);
      }
    }
    // Only the moves that shut the door, each once, and not all that lies behind it.
    for (const Situation& situation : situations_) {
      if (situation.canEnd || !situations_[situation.parent].canEnd) continue;
      if (faultsSeen_.insert(situation.path.back().Text()).second)
        faults_.push_back("no ending can be reached after " + ListMoves(situation.path));
    }
  }

  Playthrough game_;
  std::vector<Situation> situations_;
  std::map<std::string, size_t> indices_;
  /// By the ending and the move that brings it about.
  std::map<std::pair<std::string, std::string>, Moves> endings_;
  bool canBeWon_ = false;
  std::vector<std::string> faults_;
  std::set<std::string> faultsSeen_;
};

}  // namespace

Report Explore(const Setup& setup) {
  const size_t count = setup.levels.size();
  const auto results = IsolateEach(count, setup.jobs, [&](size_t i, Report& result) {
    Explorer(setup, setup.levels[i]).Run(result);
  });

  Report report;
  for (size_t i = 0; i < count; ++i) {
    report.Say(fmt::format("{} {} {}", LevelName(setup.levels[i]), results[i].summary,
                           results[i].errors ? "FAILED" : "ok"));
    report.Add(results[i]);
  }
  report.summary = fmt::format("{} levels explored", count);
  return report;
}

}  // namespace tarnwick
