/*
 * Feeds inputs to single parts of the game and throws when one of them breaks a promise. Most
 * targets build what they need for each input, while RemoteValues and LevelFiles launch the game
 * once and share it between inputs. Targets maps names to makers, so nothing is launched until a
 * maker is called. Errors that bad input may rightly cause are caught on the spot, and whatever
 * else is thrown reaches the caller.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <fstream>

#include "base/files.h"
#include "base/log.h"
#include "engine/content/assets.h"
#include "engine/content/loader.h"
#include "engine/scene/collider.h"
#include "game/core/object_pooling.h"
#include "game/core/session.h"
#include "game/data/constants.h"
#include "game/dev/csv_tool.h"
#include "game/level/game_manager.h"
#include "game/level/level.h"
#include "game/services/local_time.h"
#include "game/services/my_remote_config.h"
#include "platform/folders.h"
#include "platform/web_remote_config.h"
#include "support/scratch_folder.h"
#include "tools/pilot.h"

namespace tarnwick::fuzz {
namespace {

// Throws a logic_error, which the handlers in the targets do not catch, so it gets out to whoever
// runs them.
void Require(bool kept, const char* promise) {
  if (!kept) throw std::logic_error(std::string("expected that ") + promise);
}

struct ScratchFile {
  explicit ScratchFile(const std::string& contents) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before anyone reads it.
    std::ofstream(path, std::ios::binary) << contents;
  }
  // Has to stay above path, which is built from it.
  ScratchFolder folder;
  std::string path = folder.path + "/input";
};

struct Game {
  // Has to stay above pilot, which is given its engine.
  Session session{{folders::Assets()}};
  Pilot pilot{session.engine};
};

/// For the targets that cannot afford a launch for each input.
std::shared_ptr<Game> GameAtMenu() {
  auto game = std::make_shared<Game>();
  game->pilot.WaitForLoad();
  game->pilot.Frames(5);
  return game;
}

void ReadPrefs(const std::string& input) {
  constexpr auto kFirstDay = "KEY_NOTIFICATION_DAY_FIRST", kMark = "mark";
  const ScratchFile file(input);
  Preferences first(file.path);
  // Either the file still holds the input, or the input has been set aside next to it as
  // ".damaged".
  Require(ReadFile(file.path) == input || ReadFile(file.path + ".damaged") == input,
          "reading destroys nothing");

  const std::string progress = first.GetString(ObjectTag::USERDATA);
  if (const auto data = UserData::FromJson(progress))
    Require(data->levelCur >= 0 && data->levelNext >= 0, "progress is never negative");
  // The answer is not used: whatever the text is, the call just has to return.
  local_time::FromIso8601(first.GetString(kFirstDay));

  // Adds a known value to whatever was read, so the second reading can tell that the save took
  // place.
  first.SetInt(kMark, 7);
  first.Save();
  const Preferences second(file.path);
  Require(second.GetInt(kMark) == 7 && second.GetString(ObjectTag::USERDATA) == progress,
          "what was read can be saved and read again");
}

void LaunchWithPrefs(const std::string& input) {
  const ScratchFile file(input);
  bool wentWrong = false;
  // Set up before the game, so errors during the launch count as well.
  const log::Redirect watch(
      [&](log::Level level, const std::string&) { wentWrong |= level == log::Level::Error; });
  std::optional<Preferences> preferences;  // Takes over from the session's own, and outlasts it.
  Game game;
  preferences.emplace(file.path);

  game.pilot.WaitForLoad();
  game.pilot.Press("play");
  game.pilot.WaitForLoad();
  game.pilot.Frames(5);
  Require(GameManager::THIS && Manager().levelCur, "Play opens a level");
  Require(!wentWrong, "no error is logged");
}

Target RemoteValues() {
  const auto game = GameAtMenu();
  Assets::Get().Provide("pacing", "MyRemoteConfig: {}");
  return [game](const std::string& input) {
    dynamic_cast<CannedRemoteConfig&>(RemoteConfig::Get()).answer =
        WebRemoteConfig::Interpret({.status = 200, .body = input});
    // The canned answer has to be active before the component is made that reads it.
    RemoteConfig::Get().Activate({});
    // Drops the pointer left by the previous input, so what is read below comes from the new
    // object.
    ObjectPooling::RemoteConfig = nullptr;
    Object& fetcher = Instantiate("pacing");
    game->pilot.Frames(4);

    const MyRemoteConfig& pacing = *ObjectPooling::RemoteConfig;
    for (const int level : {0, 3, 40, 73}) {
      Root().levelCur = level;
      const int tier = pacing.LevelSpace();
      Require(tier >= 0, "every level has a tier");
      // The second call gets larger numbers, apart from the tier. Taken as truth values, the
      // comparison fails only if the first says yes and the second no.
      Require(pacing.EnoughContidionToShowAds(tier, 50, 2, 50) <=
                  pacing.EnoughContidionToShowAds(tier, 500, 20, 500),
              "an interstitial that is due stays due");
    }
    // The game lives on for the next input, so the object made for this one has to go.
    fetcher.Destroy();
  };
}

Target LevelFiles() {
  return [game = GameAtMenu()](const std::string& input) {
    try {
      Build(Yaml::Parse(input, "input"), "level").Destroy();
    } catch (const ContentError&) {
    }
    // Runs whether or not the level could be built, as a refused file must leave the game able to
    // go on.
    game->pilot.Frames(1);
  };
}

/// Taps everything, then offers everything the test, and watches the search.
void PlayLevel(const std::string& input) {
  // Turns away what does not parse before the cost of a launch.
  try {
    Yaml::Parse(input, "input");
  } catch (const ContentError&) {
    return;
  }
  Game game;
  Assets::Get().Provide("Levels/LV002", input);
  // A PilotError gives up one move, not the whole run, because many moves are impossible in a
  // damaged level.
  const auto attempt = [&](const auto& move) {
    try {
      move();
      game.pilot.Pass(2);
      game.pilot.TakeItems();
    } catch (const PilotError&) {
    }
  };
  attempt([&] { game.pilot.EnterLevel(2); });
  game.pilot.WaitForLoad();  // Whatever the file holds, the loading screen goes.
  if (!GameManager::THIS || !Manager().levelCur) return;

  constexpr size_t kMostTargets = 8;
  std::vector<std::string> names;
  // Keeps copies of the names, not pointers, because the objects may be gone by the time their
  // turn comes. The limit of eight bounds the time one input can take.
  for (const Object* child : Manager().levelCur->object().children()) {
    if (child->Get<Collider>() && names.size() < kMostTargets) names.push_back(child->name);
  }
  for (const auto& name : names) attempt([&] { game.pilot.Tap(name); });
  for (const auto& name : names) attempt([&] { game.pilot.Drag(EnumObject::Test, name); });
  // Lets up to 20 more seconds pass, so that a search under way can reach its end.
  for (int second = 0; second < 20 && !Manager().IsOver(); ++second) game.pilot.Pass(1);
}

struct Row {
  static Verrow::CsvColumns<Row> Columns() {
    using namespace Verrow;
    return {CsvInt("i", &Row::i), CsvLong("l", &Row::l), CsvFloat("f", &Row::f),
            CsvDouble("d", &Row::d), CsvString("s", &Row::s)};
  }
  int32_t i;
  int64_t l;
  float f;
  double d;
  std::string s;
};

void ReadCsv(const std::string& input) {
  const ScratchFile file(input);
  try {
    const auto rows = Verrow::CsvTool::Read<Row>(file.path).rows;
    // For "h\na\nb" there are 2 line breaks and so 2 rows. With a break at the end there are 3, of
    // which the last starts no row, so 1 is taken off.
    Require(std::ssize(rows) == std::ranges::count(input, '\n') - input.ends_with('\n'),
            "each line after the first is a row");
    for (const Row& row : rows)
      Require(std::isfinite(row.f) && std::isfinite(row.d), "numbers are finite");
  } catch (const Verrow::CsvError& error) {
    Require(std::string(error.what()).starts_with(file.path + ":"), "an error names the file");
  }
}

// Makes a maker out of a plain function. As the function is a template argument, nothing has to be
// captured and the result fits the plain pointer type of the map.
template <auto function>
Target Stateless() {
  return function;
}

}  // namespace

const std::map<std::string, Target (*)()>& Targets() {
  static const std::map<std::string, Target (*)()> targets{
      {"prefs", Stateless<ReadPrefs>},
      {"prefs-launch", Stateless<LaunchWithPrefs>},
      {"remote", RemoteValues},
      {"level", LevelFiles},
      {"level-play", Stateless<PlayLevel>},
      {"csv", Stateless<ReadCsv>}};
  return targets;
}

}  // namespace tarnwick::fuzz
