/*
 * Defines a small prop with states and checks that it empties when Mum takes the test, whichever
 * picture it started with. Registering the types lets the scene text name them as components.
 */
#include "game/level/reaction.h"

#include "engine/content/assets.h"
#include "engine/content/registry.h"
#include "support/room_test.h"

namespace tarnwick {
namespace {

NAMED_ENUM(JarState, None, Full, Empty);

/// A jar that shows the test while Full, and whose animator's first state is its opening picture.
class Jar : public WithState<JarState> {
 public:
  // Without showsAtStart the animator keeps its own first state, even though statusCur is already
  // Full.
  explicit Jar(bool showsAtStart = false) {
    showStatusOnStart = showsAtStart;
    looks = {{JarState::Full, "Open"}, {JarState::Empty, "Shut"}};
    emptied = {{JarState::Full, JarState::Empty}};
  }
};

struct ShownJar : Jar {
  ShownJar() : Jar(true) {}
};

REGISTER(Jar);
REGISTER(ShownJar);

TEST_F(RoomTest, APropThatKeepsItsFirstPictureStillEmptiesWhenMumTakesTheTest) {
  Assets::Get().Provide("animators/jar",
                        "Plain: {}\nShut: {when: {Idle: 1}}\nOpen: {when: {Idle: 2}}");
  // The first jar looks Plain and the second Open, yet both hold the test, so emptying must go by
  // the state and not by the picture.
  PlayAll({
      {"it: {Jar: {statusCur: Full}, Animator: jar}",
       "it looks Plain; post MamaTakesTest; wait 0.1; it is Empty; it looks Shut"},
      {"it: {ShownJar: {statusCur: Full}, Animator: jar}",
       "it looks Open; post MamaTakesTest; wait 0.1; it is Empty; it looks Shut"},
  });
}

}  // namespace
}  // namespace tarnwick
