#include <fmt/core.h>

#include "engine/scene/world.h"
#include "game/core/object_pooling.h"
#include "game/data/constants.h"
#include "game/level/game_manager.h"
#include "tools/commands.h"
#include "tools/playthrough.h"

namespace tarnwick {
namespace {

constexpr int kRatePromptAfter = 5;
// With the built-in pacing: none in the first three levels, then every third win, later every
// second.
constexpr int kFirstInterstitial = 4, kFewestInterstitials = 30, kMostInterstitials = 40;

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

  std::vector<int> interstitials;
  const int last = Root().sumLevel;
  for (int level = 1; level <= last; ++level) {
    Expect(Root().levelCur == level - 1, "to be in " + LevelName(level));
    Expect(pilot.TryPress("later") == (level == kRatePromptAfter + 1),
           "one rate prompt, after level 5");
    pilot.Pass(0.5);
    game.Settle();
    game.Follow(Playbook::Of(level).Win());
    Expect(Playthrough::Result() == Ending::win, "to win " + LevelName(level));
    pilot.Pass(1);
    if (game.platform().ads.CoversScreen()) {
      interstitials.push_back(level);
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
  Expect(saved && saved->levelNext == last, "every win to be saved");
  const auto shown = std::ssize(interstitials);
  Expect(shown >= kFewestInterstitials && shown <= kMostInterstitials &&
             interstitials[0] == kFirstInterstitial,
         fmt::format("paced interstitials, not {}", shown));
  report.summary = fmt::format("{} levels won in one run, with {} interstitials", last, shown);
}

}  // namespace

Report Marathon(const Setup& setup) {
  return Collect([&](Report& report) { PlayWholeGame(setup, report); });
}

}  // namespace tarnwick
