#pragma once

#include <vector>

#include "base/service.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace tarnwick {

/// Takes the press that lands on its object's rectangle, or on a widget under its object.
class Pressable : public Component {
 public:
  virtual void OnPressed(bool /*down*/) {}
  /// Pressed and released on it.
  virtual void OnClick() = 0;
};

/// Takes over a press once it has moved a little. Positions are on the screen.
class Draggable : public Component {
 public:
  virtual void OnDragBegin(Vec2 pressedAt) = 0;
  virtual void OnDrag(Vec2 position) = 0;
  /// Let go. An overlap step has run since the last `OnDrag`.
  virtual void OnDragEnd() = 0;
  /// Over without being let go: the window lost the focus, or the game called it off.
  virtual void OnDragCancel() { OnDragEnd(); }
};

/// The one pointer and the two keys. Events are queued, and handled at the start of the next frame.
class Input : public Service<Input> {
 public:
  enum class Key { Back, Space };

  void Press(Vec2 position) { queue_.push_back({Event::Press, position}); }
  void Move(Vec2 position) { queue_.push_back({Event::Move, position}); }
  void Release(Vec2 position) { queue_.push_back({Event::Release, position}); }
  void ChangeFocus() { queue_.push_back({Event::Focus}); }
  void SetKey(Key key, bool down);

  /// A key that went down and up between two frames counts as held for one.
  bool IsHeld(Key key) const { return StateOf(key).down || WentDown(key); }
  bool WentDown(Key key) const { return StateOf(key).wentDown; }

  void Dispatch();
  /// Ends the present press with no click and no drop.
  void CancelPress();

  /// The object on a canvas that a press there would land on. Null: it would reach the room.
  static Object* WidgetAt(Vec2 position);
  /// The object that a press there would tap in the room.
  static Object* TapTargetAt(Vec2 position);

 private:
  struct Event {
    enum Kind { Press, Move, Release, Focus } kind;
    Vec2 position;
  };
  struct KeyState {
    bool down = false, wentDown = false, pending = false;
  };

  const KeyState& StateOf(Key key) const { return keys_[static_cast<int>(key)]; }
  void OnPress(Vec2 position);
  void OnMove(Vec2 position);
  void OnRelease(Vec2 position);
  Ref<Pressable> LetGoOfPressed();

  std::vector<Event> queue_;
  KeyState keys_[2];
  Vec2 pressedAt_;
  Ref<Pressable> pressed_;
  Ref<Draggable> draggable_;
  bool dragging_ = false;
};

}  // namespace tarnwick
