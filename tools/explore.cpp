#include <algorithm>
#include <map>

#include "game/level/drag_drop.h"
#include "game/level/game_manager.h"
#include "tools/commands.h"
#include "tools/playthrough.h"
#include "tools/situation.h"

// A breadth-first search of a level's situations. The process that leads it stays at the opening;
// a copy of it replays the way to a situation, and a copy of that copy tries each move there.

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

/// Where `path` has led: an ending in words, such as "win (case L1, W001)", or a situation's key.
std::string Outcome(const Moves& path) {
  if (const auto result = Playthrough::Result()) {
    return fmt::format("{} (case {}, picture {})", NameOf(*result),
                       NameOf(Manager().idListStepChoose), NameOf(Manager().GetIdSpriteResult()));
  }
  // While the search runs on, time alone makes a difference.
  const auto waits = std::ranges::count(path, Move::Kind::Wait, &Move::kind);
  const auto time =
      IsSearching() && !Playthrough::IsAtRest() ? std::min<long>(waits, kLongestWait) : 0;
  return fmt::format("#{:x}+{}", std::hash<std::string>()(DescribeSituation()), time);
}

bool IsEnding(const std::string& outcome) { return !outcome.starts_with('#'); }

/// Tries every move after `path`. The findings pair each move that does something with its outcome.
void Expand(Playthrough& game, const Moves& path, Report& report) {
  for (const Move& move : path) {
    game.Make(move);
    game.Settle();
  }
  const std::string here = Outcome(path);
  const Moves moves = PossibleMoves();
  const bool timeMatters = IsSearching();

  for (size_t next = 0; next < moves.size();) {
    // Most moves do nothing, so one copy goes on until it has made one that does.
    const Report attempt = Isolate([&](Report& tried) {
      for (size_t i = next; i < moves.size() && !tried.errors; ++i) {
        std::string& outcome = tried.findings.emplace_back(moves[i].Text(), here).second;
        try {
          game.Make(moves[i]);
        } catch (const PilotError&) {
          if (timeMatters) break;
          continue;
        }
        game.Settle();
        outcome = Outcome(Then(path, moves[i]));
        if (outcome != here || timeMatters) break;
      }
    });
    next += std::max<size_t>(1, attempt.findings.size());
    if (attempt.errors) {
      const std::string last =
          attempt.findings.empty() ? "one of the moves" : moves[next - 1].Text();
      report.findings.emplace_back(last, "!" + attempt.lines.front());
    } else if (attempt.findings.back().second != here) {
      report.findings.push_back(attempt.findings.back());
    }
  }
}

class Explorer {
 public:
  Explorer(const Setup& setup, int level, int jobs) : game_(setup.engine, level), jobs_(jobs) {}

  void Run(Report& report) {
    Reach(Outcome({}), {}, 0);
    for (size_t first = 0; first < situations_.size();) {
      if (situations_.size() > kMostSituations)
        return report.Fail("too many situations to explore");
      const auto expanded =
          IsolateEach(situations_.size() - first, jobs_,
                      [&](size_t i, Report& r) { Expand(game_, situations_[first + i].path, r); });
      for (const Report& moves : expanded) Record(first++, moves);
    }
    FindDeadEnds();

    report.summary = fmt::format("{} situations", situations_.size());
    for (const auto& [ending, path] : endings_)
      report.Say(fmt::format("  {}: {}", ending.first, ListMoves(path)));
    for (size_t i = 0; i < std::min(faults_.size(), kMostFaultsShown); ++i) report.Fail(faults_[i]);
    if (std::ranges::none_of(endings_, [](auto& e) { return e.first.first.starts_with("win"); }))
      report.Fail("the level cannot be won");
  }

 private:
  struct Situation {
    /// The shortest way here, and the situation before its last move.
    Moves path;
    size_t parent;
    std::vector<size_t> comesFrom;
    bool canEnd = false;
  };

  void Reach(const std::string& key, const Moves& path, size_t from) {
    const auto [known, isNew] = indices_.emplace(key, situations_.size());
    if (isNew) situations_.push_back({path, from});
    situations_[known->second].comesFrom.push_back(from);
  }

  void Record(size_t from, const Report& moves) {
    const Moves path = situations_[from].path;
    if (moves.errors) AddFault(moves.lines.front(), path);
    for (const auto& [text, outcome] : moves.findings) {
      const Moves longer = Then(path, Move::Parse(text).value_or(Move{Move::Kind::Tap, "?"}));
      if (outcome.starts_with('!')) {
        AddFault(outcome.substr(1), longer);
      } else if (IsEnding(outcome)) {
        situations_[from].canEnd = true;
        endings_.emplace(std::pair(outcome, text), longer);
      } else {
        Reach(outcome, longer, from);
      }
    }
  }

  /// Each is told once, with the shortest way to it.
  void AddFault(const std::string& line, const Moves& path) {
    if (faultsSeen_.insert(line).second)
      faults_.push_back(
          fmt::format("after {}: {}", ListMoves(path), line.substr(line.find(':') + 2)));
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
  int jobs_;
  std::vector<Situation> situations_;
  std::map<std::string, size_t> indices_;
  /// By the ending and the move that brings it about.
  std::map<std::pair<std::string, std::string>, Moves> endings_;
  std::vector<std::string> faults_;
  std::set<std::string> faultsSeen_;
};

}  // namespace

Report Explore(const Setup& setup) {
  const size_t count = setup.levels.size();
  const int jobsEach = std::max(1, setup.jobs / static_cast<int>(count));
  const auto results = IsolateEach(count, setup.jobs, [&](size_t i, Report& result) {
    Explorer(setup, setup.levels[i], jobsEach).Run(result);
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
