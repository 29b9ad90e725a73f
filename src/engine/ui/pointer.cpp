/*
 * Turns queued pointer events into taps, clicks and drags. A press goes to the frontmost widget
 * under it, or else to a collider in the room. It may hold a `Pressable` and a `Draggable` at
 * once, until enough movement makes it a drag and rules out the click. `Dispatch` runs the queue,
 * and the members remember the press between events.
 */
#include "engine/ui/pointer.h"

#include "engine/draw/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace tarnwick {
namespace {

/// Screen pixels that a press may wander and still be a click.
constexpr float kDragThreshold = 20;

// `enabled` is checked here for widgets only; `OnPress` checks it for the other two.
bool StopsPointer(const Object& object) {
  for (const auto& component : object.components()) {
    if (!component->enabled) continue;
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget && widget->blocksPointer) return true;
  }
  return object.Get<Pressable>() || object.Get<Draggable>();
}

/// The frontmost object of a subtree that stops the pointer at a point of the world.
Object* Pick(Object& object, Vec2 point) {
  // A scale of zero has no inverse, which the test below needs.
  if (!object.IsShown() || object.localScale.x * object.localScale.y == 0) return nullptr;
  if (const auto* group = object.Get<CanvasGroup>(); group && !group->takesInput) return nullptr;
  const bool inside = object.size != Vec2{} &&
                      Rect::Around({}, object.size).Contains(object.Matrix().Inverse() * point);
  // Only a `Mask` confines children to the rectangle; otherwise a child that sticks out can still
  // be hit.
  if (!inside && object.Get<Mask>()) return nullptr;

  // Last child first, and children before the object itself, so that the frontmost wins.
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
    if (Object* hit = Pick(**child, point)) return hit;
  }
  return inside && StopsPointer(object) ? &object : nullptr;
}

Vec2 ToWorld(Vec2 position) { return Camera::WorldToScreen().Inverse() * position; }

}  // namespace

Object* Input::WidgetAt(Vec2 position) {
  Object* front = nullptr;
  int frontOrder = 0;
  Canvas::ForEach([&](const Canvas& canvas) {
    // On equal orders the canvas visited later wins.
    if (front && canvas.order < frontOrder) return;
    if (Object* hit = Pick(canvas.object(), ToWorld(position))) {
      front = hit;
      frontOrder = canvas.order;
    }
  });
  return front;
}

Object* Input::TapTargetAt(Vec2 position) {
  if (!kScreen.Contains(position) || WidgetAt(position)) return nullptr;
  const Collider* collider = Physics::Raycast(ToWorld(position));
  return collider ? &collider->object() : nullptr;
}

void Input::SetKey(Key key, bool down) {
  KeyState& state = keys_[static_cast<int>(key)];
  // Must come before `down` is overwritten: only a change from up to down counts, so a repeated
  // down is no new press.
  state.pending |= down && !state.down;
  state.down = down;
}

void Input::Dispatch() {
  for (KeyState& key : keys_) key.wentDown = std::exchange(key.pending, false);

  // This iterator points into `queue_`, so callbacks run from the loop must not queue events.
  auto event = queue_.begin();
  for (bool acted = false; event != queue_.end(); ++event) {
    // One press a frame, so that each meets the screen that the one before it led to.
    if (acted && event->kind == Event::Press) break;
    // Press, Release, Press handles the first two now and leaves the last press, with all that
    // follows it, for the next frame. Moves alone never hold a press back.
    acted |= event->kind != Event::Move;
    switch (event->kind) {
      case Event::Press:
        OnPress(event->position);
        break;
      case Event::Move:
        OnMove(event->position);
        break;
      case Event::Release:
        OnRelease(event->position);
        break;
      case Event::Focus:
        CancelPress();
        World::Get().NotifyFocusChanged();
        break;
    }
  }
  queue_.erase(queue_.begin(), event);
}

void Input::OnPress(Vec2 position) {
  CancelPress();
  pressedAt_ = position;
  // A tap in the room acts at once and leaves nothing held, so its release does nothing.
  if (Object* target = TapTargetAt(position)) {
    return target->Notify([](Component& component) { component.OnTap(); });
  }
  const Object* widget = kScreen.Contains(position) ? WidgetAt(position) : nullptr;
  if (!widget) return;
  draggable_ = widget->GetInParents<Draggable>();
  pressed_ = widget->GetInParents<Pressable>();
  // A disabled one is dropped without looking further up for another.
  if (draggable_ && !draggable_->enabled) draggable_ = nullptr;
  if (pressed_ && !pressed_->enabled) pressed_ = nullptr;
  if (pressed_) pressed_->Guarded([&] { pressed_->OnPressed(true); });
}

void Input::OnMove(Vec2 position) {
  if (!draggable_) return;
  if (!draggable_->IsLive()) return CancelPress();
  Draggable& target = *draggable_;
  if (!dragging_) {
    if ((position - pressedAt_).Length() < kDragThreshold) return;
    LetGoOfPressed();
    dragging_ = true;
    // The drag begins where the press did, and the same event goes on to `OnDrag`, so the first 20
    // pixels are not lost.
    target.Guarded([&] { target.OnDragBegin(pressedAt_); });
  }
  // Checked again because `OnDragBegin` may have cancelled the press.
  if (dragging_) target.Guarded([&] { target.OnDrag(position); });
}

void Input::OnRelease(Vec2 position) {
  OnMove(position);
  // However fast the flick, the target gets its chance to take the drop.
  if (dragging_) Physics::Get().Step();

  // The members are emptied before the callback, so a `CancelPress` from within `OnDragEnd` finds
  // no drag to cancel.
  const Ref<Draggable> dragged = std::exchange(draggable_, nullptr);
  if (std::exchange(dragging_, false) && dragged) dragged->Guarded([&] { dragged->OnDragEnd(); });

  // Null after a drag, which let go of it at the start. Otherwise `OnPressed(false)` runs before
  // the hit test, so a sunk button is tested at its full size.
  const Ref<Pressable> pressed = LetGoOfPressed();
  const Object* under = pressed ? WidgetAt(position) : nullptr;
  // Comparing pressables, not widgets, lets a press on a button's label and a release on its
  // picture make a click.
  if (under && under->GetInParents<Pressable>() == pressed) {
    pressed->Guarded([&] { pressed->OnClick(); });
  }
}

Ref<Pressable> Input::LetGoOfPressed() {
  if (pressed_) pressed_->Guarded([&] { pressed_->OnPressed(false); });
  return std::exchange(pressed_, nullptr);
}

void Input::CancelPress() {
  LetGoOfPressed();
  const Ref<Draggable> dragged = std::exchange(draggable_, nullptr);
  if (std::exchange(dragging_, false) && dragged)
    dragged->Guarded([&] { dragged->OnDragCancel(); });
}

}  // namespace tarnwick
