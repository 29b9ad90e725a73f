#include <algorithm>
#include <set>

#include "base/log.h"
#include "engine/content/files_used.h"
#include "engine/content/loader.h"
#include "engine/content/texts.h"
#include "engine/scene/collider.h"
#include "game/level/bases.h"
#include "game/level/level.h"
#include "tools/check.h"
#include "tools/levels.h"

namespace tarnwick {
namespace {

/// In units: about the tip of a finger.
constexpr float kSmallestTarget = 1.2f;

void CheckPictureIds(const Level& script, int level) {
  const std::string win = fmt::format("W{:03}", level), loss = fmt::format("L{:03}", level);
  std::set<std::string> shown;
  for (const CaseStep& walk : script.listCase) {
    const std::string name = NameOf(walk.idListStep);
    if (walk.idSpriteResult == EnumIdSpriteResult::None) {
      // The popup would fall back on the girl's standing picture, whatever happened.
      if (walk.resultStep != ResultStep::None)
        script.Complain(fmt::format("case {} ends the level and shows no picture", name));
      continue;
    }
    const std::string id = NameOf(walk.idSpriteResult);
    if (!shown.insert(id).second)
      script.Complain(fmt::format("case {} shows {}, as another case does", name, id));
    if (id != win && !id.starts_with(loss))
      script.Complain(fmt::format("case {} shows {}, another level's picture", name, id));
  }
  if (!shown.contains(win)) script.Complain("no case shows " + win);
  if (!shown.contains(loss)) script.Complain("no case shows " + loss);
}

/// Whether the searcher's `action` reports found or not found, by the table of her states.
bool Decides(EnumAction action) {
  using enum EnumAction;
  return IsOneOf(action, FoundTest, FoundTest_WC, FoundTest_Bathtup, FoundNearStand,
                 FoundTest_InBook, FoundTest_WithPaint, FoundTest_Fire, FoundTest_Water,
                 FoundTest_InBlender, Angry, UhhOahhh, FoundTest_TapePaper, Found_DoubleTest,
                 BreakTV, NotFindTest, BittenByAnts, Fear, FallingIntoAHole, Wet, Fainting,
                 Idle_Tired, MoveFront_WithTest, HugBabaWithRoseThrowTest, Run_CoverNose,
                 Sit_FindStickySad, FalloutbyMarbles, HugBabaFakeDie, PinchEars, HitButtDummy,
                 FallDownPool, MoveFrontAndLose);
}

/// Whether she stands on `action` until a tap, a drop or an event moves her on, which the check
/// cannot foresee. Any other action goes on, so that one that is new to the check is not let pass.
bool Waits(EnumAction action) {
  using enum EnumAction;
  return IsOneOf(action, SoTired, Idle_Angry, Standup_Makeup, Idle_Funny, CareCat,
                 HugBabaWithRoseSurprise, HugBabaWithRoseHoldTest, None, Friend_0_RunAttack,
                 WalkStomachache, InWC_Fun, RunWithVali);
}

/// A walked case that is used up after an action that goes on leaves the searcher standing there
/// with nothing decided, and the player's input blocked for good.
void CheckVerdict(const Level& script, const CaseStep& walk) {
  const Step* last = nullptr;
  for (const IDStep id : walk.listStep) {
    const Step* step = script.GetStep(id);
    if (!step) return;  // The loader names it.
    for (const EnumAction action : step->listAction) {
      if (Decides(action) || Waits(action)) return;
    }
    if (!step->listAction.empty()) last = step;
  }
  if (!last) return;
  const EnumAction action = last->listAction.back();
  using enum EnumAction;
  // Her way back decides by the case's result, and the loader names a case that ends on a leg.
  if (IsOneOf(action, MoveBack, MoveFront, FaceExciting, Knocked)) return;
  last->Complain(
      fmt::format("case {} ends on {}, which decides nothing: the searcher stands there for good",
                  NameOf(walk.idListStep), NameOf(action)));
}

void CheckTargetSize(const Object& object) {
  const auto* thing = object.Get<Interactive>();
  const auto* collider = object.Get<Collider>();
  if (!thing || !collider || !collider->enabled) return;
  if (object.Get<PickObject>() && thing->canPickup) return;  // It only lies there.
  const Vec2 size = collider->Bounds().Size();
  if (std::min(size.x, size.y) < kSmallestTarget - 0.005f) {
    collider->Complain(fmt::format("{:.2f} by {:.2f} is too small to touch; the least is {}",
                                   size.x, size.y, kSmallestTarget));
  }
}

void CheckRoute(const Route& route, Object& level) {
  const std::string where = route.source.Where();
  if (route.moves.empty()) log::Error("{}: a route needs moves", where);
  for (const Move& move : route.moves) {
    if (!IsOneOf(move.target, "", "girl", "mama") && !level.Find(move.target))
      log::Error("{}: the level has no '{}'", where, move.target);
    if (move.kind == Move::Kind::Drag &&
        !Assets::Get().Locate("art/items/" + NameOf(move.item) + ".svg"))
      log::Error("{}: the item {} has no icon", where, NameOf(move.item));
  }
}

void CheckPlaybook(const Playbook& book, Object& level) {
  for (const auto& versions : {book.hint, book.answer}) {
    if (std::ssize(versions) != CountOf<Language>() || versions[0] == versions[1])
      book.source.Fail("expected the hint and the answer as [English, Vietnamese]");
    for (const std::string& text : versions) CheckWording(text, book.source);
  }
  for (const auto& [name, route] : book.routes) CheckRoute(route, level);
  if (std::ranges::none_of(book.routes, [](const auto& r) { return r.second.ends == Ending::win; }))
    book.source.Fail("no route ends in a win");
}

}  // namespace

void CheckLevel(int level) {
  const std::string name = LevelName(level);
  const Yaml document = Assets::Get().Document("levels/" + name);
  const EnumsRead read;
  Object& root = Build(document, name);
  const Level* script = root.Get<Level>();
  if (!script) document.Fail("expected a Level");
  if (script->idLevel != IDLEVEL{level}) script->Complain("expected the idLevel " + name);
  CheckPictureIds(*script, level);
  for (const CaseStep& walk : script->listCase) CheckVerdict(*script, walk);
  CheckCharacterActions(read);
  root.ForEachInTree(CheckTargetSize);
  CheckPlaybook(Playbook::Of(level), root);
}

}  // namespace tarnwick
