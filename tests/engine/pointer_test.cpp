/*
 * Sends presses, moves and releases to a staged screen and checks who receives them: colliders in
 * the world, buttons on the canvas or things being dragged. Points are screen pixels. Input is
 * queued by the calls and takes effect in the next frame, so a whole gesture can fall between two
 * frames and still has to be played out in order.
 */
#include "engine/content/registry.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "probe.h"

namespace tarnwick {
namespace {

// Follows the pointer and notes how a drag begins and ends, keeping a drop apart from a cancelled
// drag.
class DragProbe : public Draggable {
  void OnDragBegin(Vec2) override { Probe::Note(*this, "lift"); }
  void OnDrag(Vec2 position) override {
    // The pointer comes in screen pixels, so the camera's transform is undone to get a place in
    // the world.
    object().SetPosition({Camera::WorldToScreen().Inverse() * position, 0});
  }
  void OnDragEnd() override { Probe::Note(*this, "drop"); }
  void OnDragCancel() override { Probe::Note(*this, "cancel"); }
};
// Makes the class known to the loader, so that the stages below can name it.
REGISTER(DragProbe);

// The centre of the screen, and a point on the prop that Screen stages.
constexpr Vec2 kMiddle{540, 960}, kTop{540, 160};

class PointerTest : public ProbeTest {
 protected:
  /// `widgets` on a canvas, with a prop at the top of the screen.
  void Screen(const std::string& widgets) {
    Stage(R"(camera: {Camera: {}},
             prop: {at: [0, 7], Collider: [1, 1], Probe: {}},
             ui: {Canvas: {}, children: {)" +
          widgets + "}}");
    Frames(1);
  }
  /// A whole gesture between two frames.
  std::string Swipe(Vec2 from, Vec2 to) {
    input.Press(from);
    input.Release(to);
    return HeardIn(1);
  }
  std::string Tap(Vec2 at) { return Swipe(at, at); }

  Input& input = Input::Get();
};

TEST_F(PointerTest, ATapGoesToTheColliderWithTheLowestZ) {
  Stage(R"(far: {z: 1, Collider: [4, 4], Probe: {}}, near: {z: -1, Collider: [1, 1], Probe: {}},
           farther: {z: 2, Collider: [4, 4], Probe: {}}, hidden: {z: -2, active: false, Collider: [4, 4]})");
  Frames(2);
  // Throws away what staging led to, so that only the taps are compared.
  Heard();
  EXPECT_EQ(Tap({540, 900}), "near.tap");
  // This point is above the small collider of "near". Of the two large ones left, "far" has the
  // lower z.
  EXPECT_EQ(Tap({540, 700}), "far.tap");
}

TEST_F(PointerTest, ABlockerSwallowsTapsAndDragsButNotTheButtonsAboveIt) {
  Screen(R"(icon: {at: [0, -500], size: 100, DragProbe: {}},
            blocker: {size: [1080, 1920], Image: {blocksPointer: true}},
            pause: {size: 100, Probe: {}, Button: self.Ping})");
  EXPECT_EQ(Tap(kTop), "");
  // The icon lies 500 below the centre, at 960 + 500 = 1460, so this would lift it if the blocker
  // let the press through.
  EXPECT_EQ(Swipe({540, 1460}, kTop), "");
  EXPECT_EQ(Tap(kMiddle), "pause.ping");
  At("ui.blocker").SetActive(false);
  EXPECT_EQ(Tap(kTop), "prop.tap");
}

TEST_F(PointerTest, WhatCannotBeSeenLetsThePointerThrough) {
  // Three buttons that reach over the prop but do not show there: scaled to nothing, in a group
  // that is switched off, and outside the window of their mask.
  Screen(R"(shrunk: {scale: 0, size: 2000, Button: {}},
            faded: {CanvasGroup: false, children: {button: {size: 2000, Button: {}}}},
            window: {size: 100, Mask: {}, children: {button: {size: 2000, Button: {}}}})");
  EXPECT_EQ(Tap(kTop), "prop.tap");
}

TEST_F(PointerTest, AButtonActsOnlyWhenPressedAndReleasedOnIt) {
  Screen("ok: {size: 100, Probe: {}, Button: self.Ping}");
  input.Press(kMiddle);
  EXPECT_EQ(HeardIn(5), "");
  EXPECT_LT(At("ui.ok").localScale.x, 1);
  input.Release(kMiddle);
  EXPECT_EQ(HeardIn(1), "ok.ping");
  EXPECT_EQ(At("ui.ok").localScale.x, 1);

  // Pressed on the button and released elsewhere, then the other way round: neither counts.
  EXPECT_EQ(Swipe(kMiddle, {0, 0}), "");
  EXPECT_EQ(Swipe({0, 0}, kMiddle), "");
  The<Button>("ui.ok").SetInteractable(false);
  EXPECT_EQ(Tap(kMiddle), "");
}

TEST_F(PointerTest, AButtonHeldWhileItGrowsEndsAtItsProperSize) {
  Screen("ok: {size: 100, scale: 0.5, Button: {}}");
  The<Button>("ui.ok").Animate().Scale({1, 1}, 0.1f);
  input.Press(kMiddle);
  // The tween ends while the button is held. Letting go has to leave it at the new size of 1, not
  // at the 0.5 it had when it was pressed.
  Pass(0.2);
  input.Release(kMiddle);
  Frames(1);
  EXPECT_EQ(At("ui.ok").localScale.x, 1);
}

TEST_F(PointerTest, TheFastestFlickOverlapsItsTargetBeforeTheDrop) {
  Screen("icon: {size: 100, Collider: {size: 100, offset: 0}, DragProbe: {}}");
  EXPECT_EQ(Swipe(kMiddle, kMiddle + Vec2{5, 5}), "") << "a tremor is no drag";
  // There is no frame between press and release, yet the overlap with the prop has to be noted
  // before the drop, since a drop looks for what lies beneath.
  EXPECT_EQ(Swipe(kMiddle, kTop), "icon.lift prop.enter:icon icon.drop");
}

TEST_F(PointerTest, ADragEndsWithoutADropWhenTheFocusOrTheIconGoes) {
  Screen("icon: {size: 100, DragProbe: {}}");
  input.Press(kMiddle);
  input.Move(kTop);
  input.ChangeFocus();
  // The drag is already over by now, so this release must not count as a drop.
  input.Release(kTop);
  EXPECT_EQ(HeardIn(1), "icon.lift icon.cancel");

  input.Press(kTop);
  input.Move(kMiddle);
  // The icon goes in the middle of a drag: it notes neither a drop nor a cancel, and the release
  // that follows finds nothing to act on.
  At("ui.icon").Destroy();
  EXPECT_EQ(HeardIn(1), "icon.lift");
  input.Release(kTop);
  EXPECT_EQ(HeardIn(1), "");
}

TEST_F(PointerTest, TheCanvasTravelsWithTheCamera) {
  Screen("ok: {size: 100, Probe: {}, Button: self.Ping}");
  At("camera").SetPosition({10.125f, 0, 0});
  Frames(1);
  EXPECT_NEAR(At("ui.ok").Position().x, 10.125, 1e-3);
  // The canvas has moved along, so the button is still at the centre of the screen, while the prop
  // stayed behind in the world.
  EXPECT_EQ(Tap(kMiddle), "ok.ping");
  EXPECT_EQ(Tap(kTop), "") << "the prop is a screen away";
}

}  // namespace
}  // namespace tarnwick
