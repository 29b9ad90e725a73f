#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/draw/painter.h"
#include "engine/draw/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/frontend/popups.h"
#include "game/level/game_manager.h"
#include "game/level/level.h"
#include "tools/arrow_watch.h"
#include "tools/audience.h"
#include "tools/commands.h"
#include "tools/film.h"
#include "tools/picture_story.h"
#include "tools/play_detours.h"
#include "tools/play_pickups.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

struct Take {
  int level;
  std::string name;
  Route route;
};

/// How long a result picture may take to come after its popup has opened.
constexpr double kPictureDelay = 0.5;
constexpr const char* kStanding = "standing";

/// The id of the result picture in the open popup's photo, or `kStanding`.
std::string PictureShown(const ResultPanel& popup) {
  const Image& photo = popup.Photo();
  if (!photo.enabled || !photo.picture) return kStanding;
  const std::string& address = photo.picture->address;
  return address.substr(address.rfind('/') + 1);
}

/// Who shows what `stroke` draws: a prop or character of the level, a thing of the scene, or the
/// girl, whose bar holds what she holds.
std::string Drawer(const Stroke& stroke) {
  const Object& girl = Pilot::Find("girl");
  const Object* level = &Manager().levelCur->object();
  const Object* drawer = stroke.object;
  if (IsFrom(stroke, girl)) return "girl";
  while (drawer->parent() && drawer->parent() != level && drawer->parent()->parent())
    drawer = drawer->parent();
  return drawer->name == "hud" ? "girl" : drawer->name;
}

/// There is one test, so one thing in the world may show it: a searcher who holds it up while the
/// prop she took it from, or the bar, still shows it tells the player that there are two.
void JudgeOneTest(const Take& take, Report& report) {
  std::map<std::string, std::string> showing;
  Painter painter;
  for (const Stroke& stroke : painter.PaintWorld()) {
    if (stroke.picture && stroke.color.a > 0 && ShowsTest(*stroke.picture))
      showing.emplace(Drawer(stroke), stroke.picture->address);
  }
  if (showing.size() > 1 && !take.route.twice) {
    std::string who;
    for (const auto& [drawer, picture] : showing)
      who += fmt::format("{}{} ({})", who.empty() ? "" : " and ", drawer, picture);
    report.Fail("the test is shown by " + who + " at once");
  }
  if (showing.size() < 2 && take.route.twice)
    report.Fail("'twice' says " + *take.route.twice + ", but the ending shows the test only once");
}

/// Judges the popup that the player sees at the ending, and tells its picture. Returns the case's.
EnumIdSpriteResult JudgeResult(const Take& take, Pilot& pilot, Report& report) {
  const Ending result = *Playthrough::Result();
  // The case at the moment of the ending, which later steps do not get to change.
  const EnumIdSpriteResult due = Manager().GetIdSpriteResult();
  const ResultPanel& popup = result == Ending::win
                                 ? static_cast<const ResultPanel&>(*Manager().popupWinGame)
                                 : *Manager().popupFailGame;
  pilot.WaitFor("the " + NameOf(result) + " popup",
                [&] { return popup.object().Get<CanvasGroup>()->alpha > 0; });
  pilot.Pass(kPictureDelay);
  const std::string picture = PictureShown(popup);
  report.findings.emplace_back("picture", picture);
  JudgeOneTest(take, report);

  const std::string expected = due == EnumIdSpriteResult::None ? kStanding : NameOf(due);
  if (result != take.route.ends) {
    report.Fail("it ends in a " + NameOf(result));
  } else if (picture != expected) {
    report.Fail(
        fmt::format("its popup shows {}, but the case that ended it has {}", picture, expected));
  } else if (picture.starts_with('W') != (result == Ending::win)) {
    report.Fail(fmt::format("a {} shows the picture {}", NameOf(result), picture));
  }
  return due;
}

void Play(const Setup& setup, const Take& take, const std::string& filmFolder, Report& report) {
  PickupWatch pickups(take.route, report);
  EnumIdSpriteResult ended{};
  {
    Playthrough game(setup.engine, take.level);
    Audience audience(report);
    std::optional<Film> film;
    if (!filmFolder.empty()) film.emplace();
    game.onMove = [&](const Move& move) {
      pickups.BeforeMove();
      if (film) film->BeforeMove(move);
    };
    game.afterSettle = [&] {
      pickups.AfterMove();
      LookUnderArrowsAtRest(report);
    };
    game.pilot().onFrame = [&] {
      audience.AfterFrame();
      if (film) film->AfterFrame();
    };
    try {
      LookUnderArrows("at the opening", report);
      game.Follow(take.route);
      LookUnderArrowsAtEnding(game.pilot(), report);
      ended = JudgeResult(take, game.pilot(), report);
      game.pilot().Pass(1);  // The popup may have something to complain of.
    } catch (const PilotError& error) {
      report.Fail(error.what());
    }
    if (film) {
      Save(film->Finish(),
           fmt::format("{}/{}-{}.png", filmFolder, LevelName(take.level), take.name));
    }
  }
  try {
    pickups.Judge(setup.engine, take.level);
  } catch (const PilotError& error) {
    report.Fail("played again: " + std::string(error.what()));
  }
  // A route that went wrong the straight way has nothing to compare with.
  if (!report.errors) PlayDetoured(setup.engine, take.level, take.route, ended, report);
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

/// The result pictures are rendered from these routes, so the routes are played with a blank
/// stand-in for each, which the popups show as they would show the real one.
class StandIns {
 public:
  StandIns() {
    const Bitmap blank(1, 1, 0xFFFFFFFF);
    for (int value = 1; value < CountOf<EnumIdSpriteResult>(); ++value)
      Save(blank, fmt::format("{}/art/result/{}.png", folder_, NameOf(EnumIdSpriteResult{value})));
  }
  ~StandIns() { std::filesystem::remove_all(folder_); }
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;

  const std::string& folder() const { return folder_; }

 private:
  static std::string MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
  }

  std::string folder_ = MakeFolder();
};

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

  const StandIns standIns;
  Setup withStandIns = setup;
  withStandIns.engine.assetFolders.push_back(standIns.folder());
  const auto results = IsolateEach(takes.size(), setup.jobs, [&](size_t i, Report& result) {
    Play(withStandIns, takes[i], filmFolder, result);
  });
  for (size_t i = 0; i < takes.size(); ++i) {
    const auto shown = results[i].Found("picture");
    report.Say(fmt::format("{} {} {} {} {}", LevelName(takes[i].level), takes[i].name,
                           NameOf(takes[i].route.ends), shown.empty() ? "-" : *shown.begin(),
                           results[i].errors ? "FAILED" : "ok"));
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
