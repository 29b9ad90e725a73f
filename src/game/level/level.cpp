/*
 * Builds a level's waypoints and tables from content, checks that they refer to things that exist,
 * and opens play. `Declare` fills `listStep` and the tables, and the checks and lookups then
 * search these in order, so the first match wins. `SetData` starts `Open`, which poses the
 * searcher where content asks for it and then hands her the level's tables. Lookups of steps and
 * rows answer null for a missing entry, while `GetPosition` throws.
 */
#include "game/level/level.h"

#include <algorithm>

#include "base/log.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"
#include "game/characters/family/mama.h"
#include "game/data/constants.h"
#include "game/level/game_manager.h"

namespace tarnwick {

REGISTER(Level);

// Reads `at` raw because it has two forms: a scalar names an object whose position is taken, and
// anything else is parsed as a pair, so [2, -1] gives (2, -1, 0). The depth is 0 either way, and a
// null `at` leaves the object where it is.
void Step::Declare(Fields& f) {
  Yaml at;
  f.Required(FIELD(at));
  Ref<Object> spot;
  if (at.IsScalar()) f.Read(at, spot);
  if (!at.IsNull()) object().SetPosition({spot ? spot->Position().xy() : Parse<Vec2>(at), 0});
  f.Optional(FIELD(listAction));
  f.Optional(FIELD(posNextMove));
}

void Level::Declare(Fields& f) {
  f.Required(FIELD(idLevel));
  f.Optional(FIELD(listCase));
  f.Optional(FIELD(posStartMama));
  f.Optional(FIELD(listActionClick));
  f.Optional(FIELD(listActionClickShine));
  f.Optional(FIELD(listActionCase));
  f.Optional(FIELD(list_StatusWithCasesMama));

  std::vector<std::pair<IDStep, Yaml>> steps;
  f.Optional(FIELD(steps));
  Object& objParentStep = World::Get().Create("steps", &object());
  for (const auto& [id, description] : steps) {
    Object& waypoint = World::Get().Create(NameOf(id), &objParentStep);
    auto& step = static_cast<Step&>(waypoint.Attach(std::make_unique<Step>(), description));
    step.idStep = id;
    f.Read(description, step);
    log::Debug("Get step: {}", waypoint.name);
    // The order of `steps` carries over to `listStep`, and decides which waypoint `GetStep` finds
    // when several share an action.
    listStep.emplace_back(&step);
  }
}

void Level::Check() {
  for (const CaseStep& walk : listCase) CheckWalk(walk);
  for (const auto& step : listStep) {
    if (step->posNextMove != IDStep::None) ExpectStep(*step, step->posNextMove);
    if (step->posNextMove == step->idStep)
      step->Complain("a move needs another step as its posNextMove");
  }
  if (posStartMama.statusObject != EnumAction::None) ExpectStep(*this, posStartMama.idPos);
  for (const auto& row : listActionClick) ExpectCase(*this, row.idlisStep);
  for (const auto& row : list_StatusWithCasesMama) ExpectCase(*this, row.drop.iDListStep);
  // In these rows `idlisStep` is a waypoint, while in `listActionClick` it names a case.
  for (const auto& row : listActionCase) ExpectStep(*this, row.idlisStep);
}

void Level::CheckWalk(const CaseStep& walk) const {
  const std::string name = NameOf(walk.idListStep);
  // Compares addresses: the lookup answers the first case with that id, so a second one gets a
  // pointer other than its own. `walk` must therefore be the element of `listCase` itself, not a
  // copy.
  if (GetCaseStep(walk.idListStep) != &walk) Complain("there are two cases " + name);
  if (walk.listStep.empty()) Complain("case " + name + " has no steps");
  for (const IDStep id : walk.listStep) {
    ExpectStep(*this, id);
    const Step* step = GetStep(id);
    if (!step) continue;
    if (step->listAction.empty())
      step->Complain("case " + name + " stops here for want of an action");
    const bool moves = std::ranges::any_of(step->listAction, [](EnumAction action) {
      using enum EnumAction;
      return IsOneOf(action, MoveFront, MoveFrontAndLose, MoveBack, FaceExciting, Run_CoverNose,
                     Knocked);
    });
    if (moves && step->posNextMove == IDStep::None) step->Complain("a move needs a posNextMove");
  }
  // Once the case is used up she stands where she is. A leg that only goes on leaves her there
  // with nothing decided, and the player's input blocked for good.
  const Step* last = walk.listStep.empty() ? nullptr : GetStep(walk.listStep.back());
  using enum EnumAction;
  // Only the final action of the final waypoint counts: a list that ends in MoveFront is reported,
  // one that ends in MoveFrontAndLose passes.
  if (last && !last->listAction.empty() &&
      IsOneOf(last->listAction.back(), MoveFront, FaceExciting, Knocked)) {
    last->Complain("case " + name + " ends on a move, after which nothing ends the search");
  }
}

void Level::ExpectStep(const Component& user, IDStep id) const {
  if (!GetStep(id)) user.Complain("the level has no step " + NameOf(id));
}

void Level::ExpectCase(const Component& user, IDListStep id) const {
  if (id != IDListStep::None && !GetCaseStep(id))
    user.Complain("the level has no case " + NameOf(id));
}

void Level::SetData() { Run(Open()); }

Routine Level::Open() {
  if (posStartMama.statusObject == EnumAction::None) {
    co_await NextFrame();
  } else {
    // `GetPosition` throws for a missing waypoint. Guarded, that costs only the placing, and the
    // pose and the pause still follow.
    Guarded([this] { Searcher().object().SetPosition({GetPosition(posStartMama.idPos), 0}); });
    Searcher().ChangeAnim(posStartMama.statusObject);
    Manager().Pause(PausedBy::Opening);
    co_await Seconds(GameConstant::timeDelay);
    Manager().Resume(PausedBy::Opening);
  }
  // An empty table leaves the searcher with the one she has.
  if (!list_StatusWithCasesMama.empty()) Searcher().list_StatusWithCases = list_StatusWithCasesMama;
  if (!listActionClick.empty()) Searcher().listActionClick = listActionClick;
}

Step* Level::GetStep(IDStep id) const {
  const auto found = std::ranges::find(listStep, id, [](const auto& step) { return step->idStep; });
  return found == listStep.end() ? nullptr : found->get();
}

Step* Level::GetStep(EnumAction action) const {
  const auto found = std::ranges::find_if(
      listStep, [&](const auto& step) { return std::ranges::count(step->listAction, action) > 0; });
  return found == listStep.end() ? nullptr : found->get();
}

Vec2 Level::GetPosition(IDStep id) const {
  const Step* step = GetStep(id);
  if (!step) throw ContentError("the level has no step " + NameOf(id));
  return step->Position();
}

// A result of (0, 0) may also be a real waypoint at the origin, so it does not prove that one is
// missing.
Vec2 Level::GetPositionNew(IDStep id) const { return GetStep(id) ? GetPosition(id) : Vec2{}; }

const CaseStep* Level::GetCaseStep(IDListStep id) const {
  return FirstWith(listCase, &CaseStep::idListStep, id);
}

const ActionClickShine* Level::GetActionClickShine(EnumActionPlayer action) const {
  return FirstWith(listActionClickShine, &ActionClickShine::enumActionCondition, action);
}

}  // namespace tarnwick
