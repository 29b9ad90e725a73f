#pragma once

#include <functional>
#include <stdexcept>
#include <string>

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
  void Drag(EnumObject item, const std::string& target);
  /// Closes item popups until there is none.
  void TakeItems();

  static Object& Find(const std::string& name);

  /// Called after every frame.
  std::function<void()> onFrame;

 private:
  void Click(Vec2 position);

  Engine& engine_;
};

}  // namespace tarnwick
