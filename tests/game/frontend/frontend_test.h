#pragma once

#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/core/object_pooling.h"
#include "game/level/game_manager.h"
#include "support/game_test.h"

namespace tarnwick {

/// A new player at the start panel.
class FrontendTest : public GameTest {
 protected:
  FrontendTest() : GameTest(FIXTURES "/frontend") { pilot.WaitForLoad(); }

  /// An object of a loaded scene, by its path there.
  static Object& At(const std::string& path) {
    for (Object* root : World::Get().roots()) {
      if (Object* found = root->Find(path)) return *found;
    }
    throw PilotError("no scene has '" + path + "'");
  }
  static bool IsOpen(const std::string& panel) { return At(panel).Get<CanvasGroup>()->alpha > 0; }
  static std::string TextAt(const std::string& path) { return At(path).Get<Text>()->Content(); }
  static std::string Page() { return TextAt("menu.levels.pageCount.label"); }

  /// Presses each in turn, and lets what it starts run its course.
  void Press(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      pilot.Press(button);
      pilot.WaitForLoad();
      pilot.Pass(0.8);
    }
  }

  void HoldBackKey(double seconds = 0.1) {
    Input::Get().SetKey(Input::Key::Back, true);
    pilot.Pass(seconds);
    Input::Get().SetKey(Input::Key::Back, false);
    pilot.Pass(0.3);
  }
};

}  // namespace tarnwick
