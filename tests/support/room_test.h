#pragma once

#include "game/level/game_manager.h"
#include "support/game_test.h"

namespace tarnwick {

/// A small level made up by the test, played in the real scene.
class RoomTest : public GameTest {
 protected:
  /// Loads a level with these `children`, in place of the one before. `script` is laid over a
  /// `Level` with a winning case L1, a losing case L2 and the bare waypoints S3 to S6.
  void Room(const std::string& children, const std::string& script = "{}");

  /// Plays `script`, its lines separated by ';', and fails the test at the first that does not
  /// hold.
  ///
  /// Moves:  tap X | drop ITEM X (the item is supplied) | drop ITEM X past Y (over Y alone, then
  ///         over both) | touch ACTION X | post EVENT | wait SECONDS
  ///         | take (closes item popups)
  /// Checks: X is STATE (also girl, mama and game) | X looks ANIMATOR_STATE | X shown | X hidden
  ///         | X at X Y | has ITEM | lacks ITEM | heard CLIP | posted EVENT | case ID | blocked |
  ///         free | refuses ITEM X
  void Play(const std::string& script);

  /// One row of a table of reactions.
  struct Scene {
    std::string children, script;
  };
  void PlayAll(std::initializer_list<Scene> scenes);

  std::vector<EventID> posted;

 private:
  bool Holds(const std::vector<std::string>& words, std::string& found);
  bool Drop(EnumObject item, const std::string& target, const std::string& past);
};

}  // namespace tarnwick
