#include "tools/arrow_watch.h"

#include <cmath>
#include <optional>

#include "engine/anim/puppet.h"
#include "engine/anim/skin.h"
#include "engine/draw/painter.h"
#include "engine/ui/canvas.h"
#include "game/frontend/popups.h"
#include "game/level/game_manager.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

/// How far into a head an arrow may reach, as a share of the head's width: a round button that
/// only grazes the hair or the crown leaves the face to be read.
constexpr float kGraze = 0.2f;

struct Disc {
  Vec2 centre;
  float radius = 0;
};

/// The largest disc inside `box`: the button and the heads are round.
Disc Inside(Rect box) { return {box.Centre(), std::min(box.Size().x, box.Size().y) / 2}; }

/// On the screen: the box around what `root` draws, if it draws anything.
std::optional<Rect> ScreenBox(const std::vector<Stroke>& strokes, const Object& root) {
  std::optional<Rect> box;
  for (const Stroke& stroke : strokes) {
    if (!IsFrom(stroke, root) || stroke.color.a <= 0) continue;
    const Rect area = stroke.toScreen.Bounds(stroke.area);
    box = area.Union(box.value_or(area));
  }
  return box;
}

bool Covers(Disc arrow, Disc head) {
  const Vec2 apart = arrow.centre - head.centre;
  const float reach = arrow.radius + head.radius - std::hypot(apart.x, apart.y);
  return reach > kGraze * 2 * head.radius;
}

}  // namespace

void LookUnderArrows(const std::string& when, Report& report) {
  Painter painter;
  const std::vector<Stroke>& strokes = painter.PaintWorld();
  for (const auto& [name, side] : {std::pair{"hud.btnNext", "right"}, {"hud.btnPre", "left"}}) {
    const Object* button = Manager().object().Resolve(name);
    if (!button) throw PilotError(fmt::format("the scene has no '{}'", name));
    const auto arrow = ScreenBox(strokes, *button);
    if (!arrow) continue;  // On the other screen.
    for (const Stroke& stroke : strokes) {
      // A puppet draws its face on the picture of its head.
      const Puppet* puppet = stroke.object ? stroke.object->Get<Puppet>() : nullptr;
      if (!puppet || stroke.picture != puppet->skin().head.get() || stroke.color.a <= 0) continue;
      if (Covers(Inside(*arrow), Inside(stroke.toScreen.Bounds(stroke.area)))) {
        report.Fail(
            fmt::format("{}, the {} arrow covers {}'s head", when, side, stroke.object->name));
      }
    }
  }
}

void LookUnderArrowsAtRest(Report& report) {
  if (!Playthrough::Result() && Playthrough::IsAtRest()) LookUnderArrows("at rest", report);
}

void LookUnderArrowsAtEnding(Pilot& pilot, Report& report) {
  const auto opening = [] {
    const GameManager& manager = Manager();
    for (const ResultPanel* popup : {static_cast<const ResultPanel*>(&*manager.popupWinGame),
                                     static_cast<const ResultPanel*>(&*manager.popupFailGame)}) {
      if (popup->object().Get<CanvasGroup>()->alpha > 0) return true;
    }
    return false;
  };
  pilot.WaitFor("a popup at the ending", opening);
  LookUnderArrows("at the ending", report);
}

}  // namespace tarnwick
