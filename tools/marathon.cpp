/*
 * Plays the game from launch through its last level in a single run, winning each level and
 * pressing the buttons a player would. On the way it notes when adverts cover the screen. Once
 * back in the level list it checks the saved progress and the pacing of those adverts. Each broken
 * expectation throws, so the first one ends the run.
 */
#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/core/object_pooling.h"
#include "game/data/constants.h"
#include "game/level/game_manager.h"
#include "tools/commands.h"
#include "tools/playthrough.h"

namespace tarnwick {
namespace {

// The prompt is looked for on entering a level, so 5 means that it must show in level 6 and in no
// other.
constexpr int kRatePromptAfter = 5;
// With the built-in pacing: none in the first three levels, then after three wins, later after
// two, but never sooner than 45 seconds (later 50 and 55) after the last one.
constexpr int kFirstInterstitial = 4, kFewestInterstitials = 15;
// In seconds. The smallest of the three gaps, so that one bound holds for the whole run.
constexpr double kLeastApart = 45;

void Expect(bool holds, const std::string& what) {
  if (!holds) throw PilotError("expected " + what);
}

void PlayWholeGame(const Setup& setup, Report& report) {
  Playthrough game(setup.engine);
  Pilot& pilot = game.pilot();
  game.platform().device.isInternetReachable = [] { return true; };  // Or no advert would show.
  pilot.WaitForLoad();
  pilot.Press("play");
  pilot.WaitForLoad();
  for (int step = 0; step < GameConstant::numStepTutorial; ++step) pilot.Press("tutorial");

  /// Each one's level, and when it was seen.
  std::vector<std::pair<int, double>> interstitials;
  const int last = Root().sumLevel;
  for (int level = 1; level <= last; ++level) {
    // `levelCur` counts from 0 and `level` from 1.
    Expect(Root().levelCur == level - 1, "to be in " + LevelName(level));
    // Tried in every level, so a missing prompt and an extra one both fail. The press also
    // dismisses the prompt before the route starts.
    Expect(pilot.TryPress("later") == (level == kRatePromptAfter + 1),
           "one rate prompt, after level 5");
    pilot.Pass(0.5);
    game.Settle();
    game.Follow(Playbook::Of(level).Win());
    Expect(Playthrough::Result() == Ending::win, "to win " + LevelName(level));
    pilot.Pass(1);
    // Timed before it is closed, so the gaps run from sighting to sighting.
    if (game.platform().ads.CoversScreen()) {
      interstitials.emplace_back(level, Clock::Get().calendar);
      pilot.Press("close");
      pilot.Pass(0.5);
    }
    pilot.Press("next");
    pilot.WaitForLoad();
  }

  pilot.Pass(0.5);
  pilot.Press("list");
  pilot.Pass(1);
  Expect(!GameManager::THIS && Root().m_SceneName == SCENENAME::Menu, "to end in the level list");
  const auto saved = UserData::FromJson(Preferences::Get().GetString(ObjectTag::USERDATA));
  // `levelNext` counts from 0 too: after winning 30 levels, it is 30, one past the last index.
  Expect(saved && saved->levelNext == last, "every win to be saved");
  const auto shown = std::ssize(interstitials);
  // The count is tested first, so `interstitials[0]` is read only when there is one.
  Expect(shown >= kFewestInterstitials && interstitials[0].first == kFirstInterstitial,
         fmt::format("paced interstitials, not {}", shown));
  for (size_t i = 1; i < interstitials.size(); ++i) {
    const auto& [level, seen] = interstitials[i];
    const double apart = seen - interstitials[i - 1].second;
    Expect(apart >= kLeastApart, fmt::format("{} s between interstitials, not {:.0f} s before {}'s",
                                             kLeastApart, apart, LevelName(level)));
  }
  report.summary = fmt::format("{} levels won in one run, with {} interstitials", last, shown);
}

}  // namespace

Report Marathon(const Setup& setup) {
  return Collect([&](Report& report) { PlayWholeGame(setup, report); });
}

}  // namespace tarnwick
