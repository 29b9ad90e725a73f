/*
 * Pictures the chosen levels in one image, both screens of a level side by side. TakeShots hands
 * each level to IsolateEach, where BothScreens plays it, turns the page and captions the pair; the
 * pictures come back inside the reports and are tiled.
 */
#include "game/level/game_manager.h"
#include "game/level/level.h"
#include "tools/commands.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

Bitmap BothScreens(const Setup& setup, int level, bool guides, float zoom) {
  Playthrough game(setup.engine, level);
  // Made inside the isolated work, since none may exist while the process is being copied.
  Renderer renderer;
  const auto screen = [&] {
    Sketch sketch(renderer, {.zoom = zoom});
    if (guides) {
      sketch.Grid();
      sketch.Guides(Manager().levelCur->object());
    }
    return sketch.bitmap;
  };
  const Bitmap first = screen();
  game.Make({Move::Kind::Page});
  game.Settle();
  Bitmap both(2 * first.width, first.height);
  both.Paste(first, 0, 0);
  both.Paste(screen(), first.width, 0);
  return Captioned(both, {LevelName(level)});
}

}  // namespace

Report TakeShots(const Setup& setup, bool guides, const std::string& file) {
  const size_t count = setup.levels.size();
  const int columns = count == 1 ? 1 : count <= 4 ? 2 : count <= 12 ? 3 : 5;
  // From two columns on, the sheet stays about two screens wide: 3 columns of two screens each, at
  // zoom 1/3.
  const float zoom = std::min(0.75f, 1.f / static_cast<float>(columns));

  Report report;
  std::vector<Bitmap> shots;
  for (const Report& part : IsolateEach(count, setup.jobs, [&](size_t i, Report&shot) {
         shot.picture = BothScreens(setup, setup.levels[i], guides, zoom);
       })) {
    // The size of `shots` is this part's index, so a failed level must push its picture too.
    if (part.errors) report.Say(LevelName(setup.levels[shots.size()]) + " FAILED");
    report.Add(part);
    shots.push_back(part.picture);
  }
  Save(Tiled(shots, columns), file);
  report.summary = fmt::format("{} levels in {}", count, file);
  return report;
}

}  // namespace tarnwick
