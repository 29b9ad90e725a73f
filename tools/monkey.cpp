/*
 * Plays the game with random input to find crashes, lost progress and places with no way out. The
 * events are split into isolated sessions, each with its own seed. A session alternates input, a
 * random number of frames and a check of the saved progress. After each visit it must find its way
 * back to the level list, from where it starts another random level.
 */
#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/draw/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/data/constants.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/level/game_manager.h"
#include "tools/commands.h"
#include "tools/playthrough.h"

namespace tarnwick {
namespace {

// A full session makes 5000 / 125 = 40 visits. The first begins where the game launches, before
// any level is chosen.
constexpr int kEventsInSession = 5000, kEventsInVisit = 125;

/// A careless player. Most of what it does is aimed, and some of it follows a route of the level,
/// at the wrong moment, so that it gets as deep into the game as a person would.
class Monkey {
 public:
  // Opens every level, so that `Play` may pick any, and saves at once, because `CheckProgress`
  // reads what is saved. The connection is read through `this`, so a change of `online_` takes
  // effect at the next query.
  Monkey(const Engine::Options& options, uint64_t seed) : game_(options), random_(seed) {
    pilot_.WaitForLoad();
    Root().m_UserData.levelNext = Root().sumLevel - 1;
    Root().SaveDataUser();
    game_.platform().device.isInternetReachable = [this] { return online_; };
  }

  void Play(int events) {
    for (int event = 1; event <= events; ++event) {
      Act();
      // Often no frame passes at all, so several inputs can fall between two frames.
      pilot_.Frames(OneIn(4) ? random_.Range(0, 100) : random_.Range(0, 6));
      CheckProgress();
      // The last visit may be short, but it ends in the list too: with 130 events, the way back is
      // tried after 125 and 130.
      if (event % kEventsInVisit != 0 && event != events) continue;
      ReachLevelList();
      ObjectPooling::MainMenu->Play(random_.Range(0, Root().sumLevel));
      online_ = OneIn(2);
    }
  }

 private:
  bool OneIn(int n) { return random_.Range(0, n) == 0; }
  Vec2 Anywhere() { return {random_.Between(-100, 1180), random_.Between(-100, 2020)}; }

  /// A point on some `T` that is on the screen and, for a widget, not covered.
  template <class T>
  Vec2 AimAt() {
    std::vector<Vec2> points;
    for (const Component* component : World::Get().components()) {
      if (!dynamic_cast<const T*>(component) || !component->IsLive()) continue;
      const auto* collider = dynamic_cast<const Collider*>(component);
      const Vec2 world =
          collider ? collider->Bounds().Centre() : component->object().Position().xy();
      const Vec2 point = Camera::WorldToScreen() * world;
      if (!kScreen.Contains(point)) continue;
      // A collider counts even when something covers it. A widget counts only if it is the one hit
      // at its own position.
      if (collider || Input::WidgetAt(point) == &component->object()) points.push_back(point);
    }
    return points.empty() ? Anywhere() : points[random_.Range(0, static_cast<int>(points.size()))];
  }

  void Act() {
    Input& input = Input::Get();
    const auto stroke = [&](Vec2 from, std::optional<Vec2> to = {}) {
      input.Press(from);
      input.Move(to.value_or(from));
      // Now and then the finger stays down, through whatever happens next.
      if (!OneIn(6)) input.Release(to.value_or(from));
    };
    // In percent: 35 route, 15 taps, 15 drags, 15 buttons, 5 blind strokes, 7 releases, 6 Back
    // key, 2 focus.
    const int roll = random_.Range(0, 100);
    if (roll < 35) return FollowRoute();
    if (roll < 50) return stroke(AimAt<Collider>());
    if (roll < 65) return stroke(AimAt<Draggable>(), AimAt<Collider>());
    if (roll < 80) return stroke(AimAt<Pressable>());
    if (roll < 85) return stroke(Anywhere(), Anywhere());
    // May end a stroke that was left down earlier, or come with no stroke at all.
    if (roll < 92) return input.Release(AimAt<Collider>());
    if (roll < 98) return input.SetKey(Input::Key::Back, OneIn(3));
    input.ChangeFocus();
  }

  void FollowRoute() {
    if (!GameManager::THIS || !Manager().levelCur || ObjectPooling::LoadingScene->IsLoading())
      return;
    // Another game manager means that the remaining moves belong to a game that is over, so a
    // route is drawn afresh: the first half the time, otherwise any of them.
    if (playing_ != GameManager::THIS.get()) {
      playing_ = GameManager::THIS;
      const auto routes = Playbook::Of(Root().levelCur + 1).routes;
      moves_ =
          routes[OneIn(2) ? 0 : random_.Range(0, static_cast<int>(routes.size()))].second.moves;
    }
    if (pilot_.TryPress("ok") || moves_.empty()) return;
    try {
      game_.Make(moves_.front());
      // Reached only if the move did not throw, so a failed move stays at the front.
      moves_.erase(moves_.begin());
    } catch (const std::runtime_error&) {
      // Too early, or the level has just been left. It will try again.
    }
  }

  // Neither level number may ever go down, and the save must be readable. Each check raises the
  // bar for the next: once `levelNext` is saved as 9, reading 8 fails.
  void CheckProgress() {
    const auto saved = UserData::FromJson(Preferences::Get().GetString(ObjectTag::USERDATA));
    if (!saved || saved->levelCur < progress_.levelCur || saved->levelNext < progress_.levelNext) {
      throw PilotError("progress was lost");
    }
    progress_ = *saved;
  }

  /// By pressing what a player would, from wherever it has got to.
  void ReachLevelList() {
    // `Act` may have left the key down.
    Input::Get().SetKey(Input::Key::Back, false);
    for (int tries = 0; tries < 40; ++tries) {
      pilot_.Pass(0.5);
      pilot_.WaitForLoad();
      bool pressed = false;
      // At most one button is pressed in a try, the first in this order that can be, so the direct
      // way to the list goes before opening the pause menu.
      for (const char* button :
           {"list", "close", "ok", "later", "stay", "tutorial", "retry", "openPause"}) {
        pressed = pressed || pilot_.TryPress(button);
      }
      // Being in the menu is not enough: a try that still found a button to press goes round
      // again, which clears popups over the list.
      if (!pressed && !GameManager::THIS && Root().m_SceneName == SCENENAME::Menu) return;
    }
    throw PilotError("the level list cannot be reached from " + LevelName(Root().levelCur + 1));
  }

  // Must stay above `pilot_`, which is initialised from it.
  Playthrough game_;
  Pilot& pilot_ = game_.pilot();
  Random random_;
  UserData progress_;
  Ref<GameManager> playing_;
  std::vector<Move> moves_;
  bool online_ = false;
};

}  // namespace

Report RunMonkey(const Setup& setup, uint64_t seed, int events) {
  // Rounded up: 12000 events make 3 sessions, of 5000, 5000 and 2000.
  const size_t sessions = (events + kEventsInSession - 1) / kEventsInSession;
  const auto results = IsolateEach(sessions, setup.jobs, [&](size_t i, Report&) {
    const int left = events - static_cast<int>(i) * kEventsInSession;
    Monkey(setup.engine, seed + i).Play(std::min(left, kEventsInSession));
  });
  Report report;
  for (size_t i = 0; i < sessions; ++i) {
    // Session `i` is the first session of a run that starts from `seed + i`, so one session's
    // events are enough to repeat it.
    if (results[i].errors)
      report.Say(
          fmt::format("to repeat: monkey --seed {} --events {}", seed + i, kEventsInSession));
    report.Add(results[i]);
  }
  report.summary = fmt::format("{} events", events);
  return report;
}

}  // namespace tarnwick
