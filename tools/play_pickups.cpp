#include "tools/play_pickups.h"

#include <algorithm>

#include "engine/draw/renderer.h"
#include "game/level/drag_drop.h"
#include "game/level/game_manager.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

constexpr float kPixelsPerUnit = 40, kMargin = 0.1f;
/// How far a channel may move, out of 255, before a pixel counts as changed: the edges of a
/// picture that is drawn again fall a little differently.
constexpr int kTolerance = 40;
/// In pixels, how far a part of the picture may move and still be the same part.
constexpr int kReach = 5;
/// Fewer changed pixels than this are such edges too; the smallest item covers hundreds.
constexpr int kLeastChange = 40;

std::map<EnumObject, int> Bar() {
  std::map<EnumObject, int> items;
  for (const auto& slot : Manager().listDragObjects) {
    if (slot->IsLive()) ++items[slot->enumObject];
  }
  return items;
}

/// What `root` and everything under it draw in `area`.
Bitmap Render(Renderer& renderer, const Object& root, Rect area) {
  Shot shot = RoomShot(area, std::max(1, static_cast<int>(area.Size().x * kPixelsPerUnit)));
  shot.includes = [&root](const Stroke& stroke) {
    return stroke.rank.layer != Layer::Canvas && IsFrom(stroke, root);
  };
  return renderer.Capture(shot);
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) >
        kTolerance)
      return false;
  }
  return true;
}

/// The pixels of `a` with nothing like them close by in `b`, of the same size. Closeness forgives
/// a prop that sways or breathes as it stands.
int Unmatched(const Bitmap& a, const Bitmap& b) {
  int unmatched = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      bool found = false;
      for (int v = std::max(0, y - kReach); !found && v <= std::min(b.height - 1, y + kReach);
           ++v) {
        for (int u = std::max(0, x - kReach); !found && u <= std::min(b.width - 1, x + kReach); ++u)
          found = Near(a.At(x, y), b.At(u, v));
      }
      unmatched += !found;
    }
  }
  return unmatched;
}

int Changed(const Bitmap& a, const Bitmap& b) { return std::max(Unmatched(a, b), Unmatched(b, a)); }

}  // namespace

PickupWatch::PickupWatch(const Route& route, Report& report) : route_(route), report_(report) {
  for (const auto& entry : route.unchanged) {
    const std::string& named = entry.first;
    if (std::ranges::none_of(route.moves, [&](const Move& move) { return move.Text() == named; }))
      report.Fail("'unchanged' names '" + named + "', which is no move of the route");
  }
}

void PickupWatch::BeforeMove() { bar_ = Bar(); }

void PickupWatch::AfterMove() {
  const Move& move = route_.moves[move_++];
  const auto exempt = [&](const auto& entry) { return entry.first == move.Text(); };
  // What comes of a drop is mostly the dropped item, changed: the target never showed it.
  if (move.kind != Move::Kind::Tap || std::ranges::any_of(route_.unchanged, exempt)) return;
  for (const auto& [item, count] : Bar()) {
    if (count > bar_[item]) pickups_.emplace(move_ - 1, item);
  }
}

void PickupWatch::Judge(const Engine::Options& options, int level) {
  if (pickups_.empty()) return;
  Playthrough game(options, level);
  Renderer renderer;
  const size_t last = pickups_.rbegin()->first;
  for (size_t i = 0; i <= last; ++i) {
    const Move& move = route_.moves[i];
    const auto pickup = pickups_.find(i);
    if (pickup == pickups_.end()) {
      game.Take(move);
      continue;
    }
    const Ref<Object> target = &Pilot::Find(move.target);
    const Rect drawn = DrawnBounds(*target);
    const Rect area = Rect::Around(drawn.Centre(), drawn.Size() + Vec2{kMargin, kMargin} * 2);
    const Bitmap before = Render(renderer, *target, area);
    game.Take(move);
    // Gone altogether is changed enough.
    if (target && Changed(before, Render(renderer, *target, area)) < kLeastChange) {
      report_.Fail(fmt::format("{}: {} went into the bar, but the picture there is as it was",
                               move.Text(), NameOf(pickup->second)));
    }
  }
}

}  // namespace tarnwick
