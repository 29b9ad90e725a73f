/*
 * Drives one level through the pilot and turns whatever a player could not do into a `PilotError`.
 * A move goes through `Take`: `onMove`, the pointer work in `Make`, `afterMove`, then `Settle`,
 * which runs frames until input is free or the level is over, and `afterSettle`. `Follow` chains
 * the moves of a route and waits for its ending. The state of play is read afresh from the game
 * manager, so nothing here has to be kept in step with it.
 */
#include "tools/playthrough.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/collider.h"
#include "engine/scene/scheduler.h"
#include "game/characters/family/mama.h"
#include "game/level/drag_drop.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"

namespace tarnwick {
namespace {

/// Game seconds. Some props never come to rest, and nobody would wait for them for longer.
constexpr double kPatience = 8;
constexpr double kLongestScene = 90;

/// As opposed to the menus and adverts, which keep routines of their own.
bool IsPartOfPlay(const Component& component) {
  const Object& object = component.object();
  return object.GetInParents<Level>() || object.GetInParents<BaseCharacter>() ||
         &object == &Manager().object();
}

// A child without a collider is no target itself but still lends its name to those below it:
// `milk` under `fridge` becomes "fridge.milk" either way.
void AddTargets(const Object& parent, const std::string& prefix,
                std::vector<std::pair<std::string, Object*>>& targets) {
  for (Object* child : parent.children()) {
    if (child->Get<Collider>()) targets.emplace_back(prefix + child->name, child);
    AddTargets(*child, prefix + child->name + ".", targets);
  }
}

}  // namespace

Playthrough::Playthrough(const Engine::Options& options, int level) : session_(options) {
  pilot_.EnterLevel(level);
  Settle();
}

void Playthrough::Retry() {
  // An ending may have brought up an advert.
  pilot_.Frames(1);
  if (HouseAds& ads = session_.platform.ads; ads.CoversScreen()) ads.Close();
  pilot_.Frames(1);

  // Frames and fixed steps fall together only this often.
  constexpr int kFramesInStep = 6;
  while (Clock::Get().frame % kFramesInStep != 0) pilot_.Frames(1);
  // Seeded after the last of the waiting frames, so that whatever numbers they drew have no effect
  // on the new run.
  Application::Get().random = Random(1);
  Manager().Button_Replay();
  pilot_.WaitForLoad();
  Settle();
}

void Playthrough::Make(const Move& move) {
  switch (move.kind) {
    case Move::Kind::Tap:
      return pilot_.Tap(move.target);
    case Move::Kind::Drag:
      return Drop(move);
    case Move::Kind::Page:
      return Page();
    case Move::Kind::Wait:
      return pilot_.Pass(move.seconds);
  }
}

// A drop counts as accepted if it changes how many slots of the bar are no longer live. An item
// that springs back leaves that count as it was.
void Playthrough::Drop(const Move& move) {
  const auto spent = [] {
    return std::ranges::count_if(Manager().listDragObjects,
                                 [](const auto& slot) { return !slot->IsLive(); });
  };
  const auto before = spent();
  pilot_.Drag(move.item, move.target, detour ? detour(move) : std::vector<Vec2>{});
  if (spent() == before) throw PilotError("it sprang back from '" + move.target + "'");
}

void Playthrough::Page() {
  const ScreenPlay from = Manager().screenPlayCur;
  pilot_.Press(from == ScreenPlay::S1 ? "btnNext" : "btnPre");
  if (Manager().screenPlayCur == from) throw PilotError("paging is locked");
}

void Playthrough::Settle() {
  // An overlap takes a fixed step to be noticed, so one quiet frame proves nothing.
  constexpr int kQuietFrames = 4;
  // `quiet` counts frames at rest in a row and `free` the seconds of unblocked input in a row;
  // either starts again from 0 when interrupted. `waited` never does.
  double free = 0, waited = 0;
  for (int quiet = 0; !Result(); waited += Engine::kFrameSeconds) {
    pilot_.TakeItems();
    const GameManager& manager = Manager();
    const bool searching = manager.m_stateGame == StateGame::Finding;
    const bool blocked = searching ? manager.canClickAction : manager.CanClick();
    quiet = IsAtRest() ? quiet + 1 : 0;
    free = blocked ? 0 : free + Engine::kFrameSeconds;
    // During the search, unblocked input is enough. Otherwise the level must also have been quiet
    // for four frames, or input free for 8 seconds despite a prop that keeps moving.
    if (!blocked && (searching || quiet >= kQuietFrames || free >= kPatience)) return;
    // `quiet` gets this far only while input is blocked, as four quiet frames would have returned
    // above. With nothing moving for 8 seconds, nothing is left to wait for; a scene that does
    // keep moving gets 90.
    if (quiet * Engine::kFrameSeconds > kPatience || waited > kLongestScene) {
      throw PilotError(fmt::format("input stays blocked for good (game {}, girl {}, searcher {})",
                                   searching ? "searching" : "waiting",
                                   NameOf(Girl().currentAction), Searcher().StateName()));
    }
    pilot_.Frames(1);
  }
}

// The hooks run inside the `try` too, so a `PilotError` from one of them also carries the text of
// the move.
void Playthrough::Take(const Move& move) {
  try {
    if (Result()) throw PilotError("the level is already over");
    if (onMove) onMove(move);
    Make(move);
    if (afterMove) afterMove();
    Settle();
    if (afterSettle) afterSettle();
  } catch (const PilotError& error) {
    throw PilotError(move.Text() + ": " + error.what());
  }
}

void Playthrough::Follow(const Route& route) {
  // `Settle` may return before the ending has come, since it waits only until input is free, hence
  // the further wait.
  for (const Move& move : route.moves) Take(move);
  pilot_.WaitFor(
      "an ending after the last move", [] { return Result().has_value(); }, kLongestScene);
}

bool Playthrough::IsAtRest() {
  bool busy = Scheduler::Get().IsBusyWith(IsPartOfPlay);
  Animator::ForEach([&](const Animator& animator) {
    busy = busy || (animator.IsBusy() && IsPartOfPlay(animator));
  });
  return !busy;
}

std::optional<Ending> Playthrough::Result() {
  if (!Manager().IsOver()) return std::nullopt;
  return Manager().m_stateGame == StateGame::GameWin ? Ending::win : Ending::lose;
}

std::vector<std::pair<std::string, Object*>> Playthrough::Targets() {
  std::vector<std::pair<std::string, Object*>> targets;
  AddTargets(Manager().levelCur->object(), "", targets);
  targets.emplace_back("girl", &Girl().object());
  targets.emplace_back("mama", &Searcher().object());
  // The girl and the searcher are added unchecked, so this is where they are dropped if they have
  // no live collider.
  std::erase_if(targets, [](const auto& target) {
    const auto* collider = target.second->template Get<Collider>();
    return !collider || !collider->IsLive();
  });
  return targets;
}

}  // namespace tarnwick
