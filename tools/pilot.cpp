/*
 * Plays the game as a finger on the screen would, by finding a point that can be reached, giving
 * the input there and letting frames pass. Time passes only through `Frames`, so `onFrame` sees
 * every frame that the pilot runs. `Tap`, `Press` and `Drag` throw `PilotError` when their target
 * cannot be reached, whereas `TryPress` returns false. Apart from buttons and waiting, most of it
 * needs a loaded level.
 */
#include "tools/pilot.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/characters/family/mama.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/level/drag_drop.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"
#include "platform/preferences.h"

namespace tarnwick {
namespace {

Vec2 OnScreen(const Object& object) { return Camera::WorldToScreen() * object.Position().xy(); }

/// A point of the object's collider that is `good`, as near its middle as there is one.
std::optional<Vec2> PointOn(const Object& object, const std::function<bool(Vec2)>& good) {
  const Collider* collider = object.Get<Collider>();
  if (!collider || !collider->IsLive()) return std::nullopt;
  // Through the object's own matrix, so that the points stay on a collider that is turned or
  // scaled.
  const Affine toScreen = Camera::WorldToScreen() * object.Matrix();
  // Fractions of the box's size from its middle, where 0.5 would be the edge. The middle comes
  // first, and 25 points are tried at most.
  for (const float y : {0.f, 0.2f, -0.2f, 0.38f, -0.38f}) {
    for (const float x : {0.f, 0.2f, -0.2f, 0.38f, -0.38f}) {
      const Vec2 point = toScreen * (collider->box.offset + collider->box.size * Vec2{x, y});
      if (kScreen.Contains(point) && good(point)) return point;
    }
  }
  return std::nullopt;
}

Object* VisibleButton(const std::string& name) {
  for (Component* component : World::Get().components()) {
    Object& object = component->object();
    if (object.name != name || !object.Get<Pressable>()) continue;
    // Several objects may share the name, so the first that can really be hit is taken. The hit
    // may be a child, such as a label, hence the search up through its parents.
    const Object* hit = Input::WidgetAt(OnScreen(object));
    if (hit && hit->GetInParents<Pressable>() == object.Get<Pressable>()) return &object;
  }
  return nullptr;
}

// The object must have a collider.
Rect Area(const Object& object) { return object.Get<Collider>()->Bounds(); }

Vec2 InWorld(Vec2 point) { return Camera::WorldToScreen().Inverse() * point; }

/// In the world.
Vec2 ItemSize(EnumObject item) {
  for (const auto& slot : Manager().listDragObjects) {
    if (slot->enumObject == item && slot->IsLive()) return Area(slot->imgAva->object()).Size();
  }
  return {};  // Dragging it will say that it is not in the bar.
}

/// Where the item, held at a point of the window, is over both areas, as near as can be to the
/// middle of where it could be. The item is wider than the pointer, so the two need not overlap.
std::optional<Vec2> OverBoth(const Rect& a, const Rect& b, Vec2 item) {
  // The item touches an area when its centre lies within that area grown by half the item. Say the
  // item is 2 wide and the areas span 0 to 1 and 2 to 3: grown, they span -1 to 2 and 1 to 4,
  // which share 1 to 2. Centred on 1.5, the item spans 0.5 to 2.5 and touches both.
  const Vec2 half = item / 2;
  const Rect reach = Rect{a.min - half, a.max + half}.Intersection({b.min - half, b.max + half});
  // The grown areas do not meet: no single position touches both.
  if (reach.min.x > reach.max.x || reach.min.y > reach.max.y) return std::nullopt;
  const Vec2 at = Camera::WorldToScreen() * reach.Centre();
  if (!kScreen.Contains(at) || Input::WidgetAt(at)) return std::nullopt;
  return at;
}

}  // namespace

void Pilot::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    engine_.Frame();
    if (onFrame) onFrame();
  }
}

void Pilot::Pass(double seconds) {
  // Rounded to the nearest frame, so less than half a frame passes none.
  Frames(static_cast<int>(std::lround(seconds / Engine::kFrameSeconds)));
}

// Counts game time, not real time. `done` is asked before the first frame, so what already holds
// costs none, and again after the last one before giving up.
void Pilot::WaitFor(const std::string& what, const std::function<bool()>& done, double seconds) {
  for (; !done(); seconds -= Engine::kFrameSeconds) {
    if (seconds <= 0) throw PilotError("waited in vain for " + what);
    Frames(1);
  }
}

void Pilot::WaitForLoad() {
  WaitFor("the loading screen to go",
          [] { return ObjectPooling::LoadingScene && !ObjectPooling::LoadingScene->IsLoading(); });
}

void Pilot::EnterLevel(int number) {
  WaitForLoad();
  // Marks the tutorial as done, so that its steps do not stand in the way. This and `levelNext`,
  // which counts from 0, must be set before "play" is pressed: for level 7 it is 6.
  Preferences::Get().SetInt(ObjectTag::Tutorial, GameConstant::numStepTutorial);
  Root().m_UserData.levelNext = number - 1;
  Press("play");
  WaitForLoad();
  if (!GameManager::THIS || !Manager().levelCur) throw PilotError("the level did not load");
}

// These two names stand for the characters themselves. Any other is looked up under the current
// level's object, so a level must be loaded.
Object& Pilot::Find(const std::string& name) {
  if (name == "girl") return Girl().object();
  if (name == "mama") return Searcher().object();
  Object* found = Manager().levelCur->object().Find(name);
  if (!found) throw PilotError("the level has no '" + name + "'");
  return *found;
}

void Pilot::Click(Vec2 position) {
  Input::Get().Press(position);
  Input::Get().Release(position);
  Frames(1);
}

bool Pilot::TryPress(const std::string& button) {
  const Object* found = VisibleButton(button);
  if (found) Click(OnScreen(*found));
  return found != nullptr;
}

void Pilot::Press(const std::string& button) {
  if (!TryPress(button)) throw PilotError("no button '" + button + "' can be pressed");
}

void Pilot::Tap(const std::string& name) {
  const Object& target = Find(name);
  // What a tap there would reach must be the target itself, not something in front of it.
  const auto point = PointOn(target, [&](Vec2 at) { return Input::TapTargetAt(at) == &target; });
  if (!point) throw PilotError("'" + name + "' is hidden, covered or off the screen");
  Click(*point);
}

// A widget would catch the drop, so points under one are passed over. An empty `good` accepts the
// rest.
std::optional<Vec2> Pilot::DropPoint(const Object& object, const std::function<bool(Vec2)>& good) {
  return PointOn(object, [&](Vec2 at) { return !Input::WidgetAt(at) && (!good || good(at)); });
}

void Pilot::Drag(EnumObject item, const std::string& target, const std::vector<Vec2>& via) {
  const auto& slots = Manager().listDragObjects;
  const auto slot = std::ranges::find_if(
      slots, [&](const auto& s) { return s->enumObject == item && s->IsLive(); });
  if (slot == slots.end()) throw PilotError(NameOf(item) + " is not in the bar");
  const Vec2 from = OnScreen((*slot)->object());
  const Object* icon = Input::WidgetAt(from);
  // All that can fail is checked before the press, so that an error leaves no finger down.
  if (!icon || !icon->Get<DragDrop>()) throw PilotError("the bar is covered");
  const auto to = DropPoint(Find(target));
  if (!to) throw PilotError("'" + target + "' is hidden, covered or off the screen");

  Input::Get().Press(from);
  for (const Vec2 point : via) {
    Input::Get().Move(point);
    // Long enough for an overlap step to see it there.
    Frames(3);
  }
  Input::Get().Move(*to);
  Input::Get().Release(*to);
  Frames(1);
}

// Stops for `Drag` that take the item over the neighbour first without touching the target, and
// then over both at once. A stop that has no suitable point is left out, so the result may be
// empty.
std::vector<Vec2> Pilot::WayPast(EnumObject item, const Object& target, const Object& neighbour) {
  const Rect goal = Area(target), area = Area(neighbour);
  const Vec2 size = ItemSize(item);
  std::vector<Vec2> via;
  const auto alone = DropPoint(
      neighbour, [&](Vec2 at) { return !Rect::Around(InWorld(at), size).Overlaps(goal); });
  if (alone) via.push_back(*alone);
  if (const auto both = OverBoth(area, goal, size)) via.push_back(*both);
  return via;
}

void Pilot::TakeItems() {
  // One popup may follow another, so this goes on until the game is no longer paused or no "ok"
  // can be pressed.
  while (Manager().m_stateGame == StateGame::Pause && VisibleButton("ok")) {
    Pass(0.2);  // The popup's button works once it has finished opening.
    Press("ok");
    Pass(0.2);
  }
}

}  // namespace tarnwick
