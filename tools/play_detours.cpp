/*
 * Plays a route over again in a new game, sending its drags past a neighbour of their target, and
 * fails the report if a move is refused or the ending differs. The playthrough asks the `detour`
 * callback for waypoints just before each drag, so every plan goes by where things stand at that
 * moment. The callback also notes its choices, which a failure then lists in order.
 */
#include "tools/play_detours.h"

#include <algorithm>

#include "engine/scene/collider.h"
#include "game/level/game_manager.h"
#include "tools/playthrough.h"

namespace tarnwick {
namespace {

Rect Area(const Object& object) { return object.Get<Collider>()->Bounds(); }

/// How far apart two areas are: 0 where they overlap.
float Gap(const Rect& a, const Rect& b) {
  // On each axis at most one difference is positive, and none where the spans overlap. Areas 3
  // apart in x and 4 in y give {3, 4}, so a gap of 5.
  return Vec2{std::max({0.f, a.min.x - b.max.x, b.min.x - a.max.x}),
              std::max({0.f, a.min.y - b.max.y, b.min.y - a.max.y})}
      .Length();
}

struct Detour {
  std::string by;
  std::vector<Vec2> via;
};

/// The way to the move's target past its nearest touchable neighbour that can be reached.
std::optional<Detour> Plan(const Move& move) {
  const Object& target = Pilot::Find(move.target);
  const Rect goal = Area(target);
  std::optional<Detour> best;
  std::pair<float, float> nearest;
  for (const auto& [name, object] : Playthrough::Targets()) {
    if (object == &target) continue;
    const Rect area = Area(*object);
    // A gap first, then the distance between middles, among those that overlap.
    const std::pair apart{Gap(area, goal), (area.Centre() - goal.Centre()).Length()};
    // Pairs compare by their first number, so {0, 2.5} is nearer than {0.1, 0.2}. Until there is a
    // `best`, `nearest` is {0, 0}, which would turn every candidate away.
    if (best && apart >= nearest) continue;
    if (auto via = Pilot::WayPast(move.item, target, *object); !via.empty()) {
      best = Detour{name, std::move(via)};
      nearest = apart;
    }
  }
  return best;
}

}  // namespace

void PlayDetoured(const Engine::Options& options, int level, const Route& route,
                  EnumIdSpriteResult ended, Report& report) {
  if (std::ranges::none_of(route.moves, [](const Move& m) { return m.kind == Move::Kind::Drag; }))
    return;
  Playthrough game(options, level);
  std::vector<std::string> ways;
  game.detour = [&](const Move& move) {
    const auto way = Plan(move);
    ways.push_back(move.Text() + (way ? " past " + way->by : " straight, with no neighbour"));
    return way ? way->via : std::vector<Vec2>{};
  };
  const auto fail = [&](const std::string& what) {
    std::string said;
    for (const std::string& way : ways) said += (said.empty() ? "" : ", ") + way;
    report.Fail(fmt::format("dragged by way of neighbours ({}): {}", said, what));
  };
  try {
    game.Follow(route);
  } catch (const PilotError& error) {
    return fail(error.what());
  }
  // `Follow` returns only once there is an ending, so there is a value to read.
  const Ending result = *Playthrough::Result();
  const EnumIdSpriteResult due = Manager().GetIdSpriteResult();
  if (result != route.ends || due != ended) {
    fail(fmt::format("it ends in a {} on {}, where the straight drags end on {}", NameOf(result),
                     NameOf(due), NameOf(ended)));
  }
}

}  // namespace tarnwick
