#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "game/data/enums.h"

namespace tarnwick {

/// A move that a player could not have made.
struct PilotError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the game as a player does, by pointer events alone, on the virtual clock.
class Pilot {
 public:
  explicit Pilot(Engine& engine) : engine_(engine) {}

  void Frames(int count);
  void Pass(double seconds);
  /// Throws if `done` has not come true within that much game time.
  void WaitFor(const std::string& what, const std::function<bool()>& done, double seconds = 30);
  /// Until the loading screen has gone.
  void WaitForLoad();

  /// From the start panel of a new session, with the tutorial marked as seen.
  void EnterLevel(int number);
  /// Presses the button of that name, which must be in plain sight.
  void Press(const std::string& button);
  /// False if it is not.
  bool TryPress(const std::string& button);
  /// Taps an object of the level ("desk", "fridge.milk"), or "girl" or "mama".
  void Tap(const std::string& name);
  /// Drags an item of the bar onto the target, by way of `via`: points in the window, on each of
  /// which the item rests for a fixed step or two.
  void Drag(EnumObject item, const std::string& target, const std::vector<Vec2>& via = {});
  /// The way for `Drag` to take the item to the target past a neighbour: over the neighbour alone,
  /// then over both, where it can be. Empty if neither can be reached.
  static std::vector<Vec2> WayPast(EnumObject item, const Object& target, const Object& neighbour);
  /// Closes item popups until there is none.
  void TakeItems();

  static Object& Find(const std::string& name);
  /// Where a player could let go of an item over the object, as near its middle as there is such a
  /// point that is also `good`: in the window, on its collider, not under a widget.
  static std::optional<Vec2> DropPoint(const Object& object,
                                       const std::function<bool(Vec2)>& good = {});

  /// Called after every frame.
  std::function<void()> onFrame;

 private:
  void Click(Vec2 position);

  Engine& engine_;
};

}  // namespace tarnwick
