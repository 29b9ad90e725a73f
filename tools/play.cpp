#include "game/level/game_manager.h"
#include "tools/audience.h"
#include "tools/commands.h"
#include "tools/film.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

struct Take {
  int level;
  std::string name;
  Route route;
};

void JudgeResult(const Take& take, Report& report) {
  const Ending result = *Playthrough::Result();
  const std::string picture = NameOf(Manager().GetIdSpriteResult());
  if (result != take.route.ends) return report.Fail("it ends in a " + NameOf(result));
  const bool fits = result == Ending::lose
                        ? !picture.starts_with('W')
                        : picture.starts_with('W') || !HasOwnPictures(take.level);
  if (!fits) report.Fail(fmt::format("a {} shows the picture {}", NameOf(result), picture));
}

void Play(const Setup& setup, const Take& take, const std::string& filmFolder, Report& report) {
  Playthrough game(setup.engine, take.level);
  Audience audience(report);
  std::optional<Film> film;
  if (!filmFolder.empty()) {
    film.emplace();
    game.onMove = [&](const Move& move) { film->BeforeMove(move); };
  }
  game.pilot().onFrame = [&] {
    audience.AfterFrame();
    if (film) film->AfterFrame();
  };
  try {
    game.Follow(take.route);
    JudgeResult(take, report);
    game.pilot().Pass(1);  // The popup may have something to complain of.
  } catch (const PilotError& error) {
    report.Fail(error.what());
  }
  if (film)
    Save(film->Finish(), fmt::format("{}/{}-{}.png", filmFolder, LevelName(take.level), take.name));
}

template <class Action>
void ListUnreached(const std::string& who, Report& report) {
  const auto reached = report.Found(who);
  std::string line = fmt::format("no route has the {} do:", who);
  for (int value = 1; value < CountOf<Action>(); ++value) {
    if (!reached.contains(NameOf(Action{value}))) line += " " + NameOf(Action{value});
  }
  report.Say(line);
}

}  // namespace

Report PlayInterrupted(const Setup& setup) {
  const char* const kButtons[] = {"openPause", "openHint"};
  const auto results = IsolateEach(2 * setup.levels.size(), setup.jobs, [&](size_t i, Report&) {
    const int level = setup.levels[i / 2];
    Playthrough game(setup.engine, level);
    game.afterMove = [&] {
      game.pilot().TakeItems();
      game.pilot().Press(kButtons[i % 2]);
      game.pilot().Pass(2);
      game.pilot().Press("close");
    };
    game.Follow(Playbook::Of(level).Win());
    if (Playthrough::Result() != Ending::win) throw PilotError("it no longer wins");
  });
  Report report;
  for (size_t i = 0; i < results.size(); ++i) {
    if (results[i].errors)
      report.Say(LevelName(setup.levels[i / 2]) + " with " + kButtons[i % 2] + " FAILED");
    report.Add(results[i]);
  }
  report.summary = fmt::format("{} levels interrupted in two ways", setup.levels.size());
  return report;
}

Report PlayRoutes(const Setup& setup, const std::string& filmFolder, bool listUnused) {
  Report report;
  std::vector<Take> takes;
  for (const int level : setup.levels) {
    report.Add(Collect([&](Report&) {
      for (const auto& [name, route] : Playbook::Of(level, setup.engine).routes)
        takes.push_back({level, name, route});
    }));
  }

  const auto results = IsolateEach(takes.size(), setup.jobs, [&](size_t i, Report& result) {
    Play(setup, takes[i], filmFolder, result);
  });
  for (size_t i = 0; i < takes.size(); ++i) {
    report.Say(fmt::format("{} {} {} {}", LevelName(takes[i].level), takes[i].name,
                           NameOf(takes[i].route.ends), results[i].errors ? "FAILED" : "ok"));
    report.Add(results[i]);
  }
  if (listUnused) {
    ListUnreached<EnumActionPlayer>("girl", report);
    ListUnreached<EnumAction>("searcher", report);
  }
  report.summary = fmt::format("{} routes of {} levels", takes.size(), setup.levels.size());
  return report;
}

}  // namespace tarnwick
