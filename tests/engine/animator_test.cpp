/*
 * Drives an Animator through small controllers written as YAML and watches what it does to its
 * object. A test sets integer parameters or asks for a state by name, runs frames, then compares
 * the notes left by the Probe, the current state and the logged errors. Changes of state happen in
 * a frame's step, not in the call that asks for them, so frames have to run in between.
 */
#include "engine/anim/animator.h"

#include "engine/scene/collider.h"
#include "probe.h"

namespace tarnwick {
namespace {

class AnimatorTest : public ProbeTest {
 protected:
  // Stages object "a" with the given controller and returns its Animator. The states are provided
  // first because staging looks the controller up by name. The frame at the end lets the first
  // state begin before a test makes requests.
  Animator& Make(const std::string& states) {
    Assets::Get().Provide("animators/probe", states);
    Stage("a: {Probe: {}, Collider: [1, 1], Animator: probe, children: {spray: {at: [1, 0]}}}");
    Frames(1);
    return The<Animator>("a");
  }
};

TEST_F(AnimatorTest, RequestsWaitForTheNextStepAndAreEnteredInOrder) {
  Animator& animator = Make(R"(
    Idle: {}
    One: {when: {act: 1}, class: Ping}
    Two: {when: {act: 2}, class: Pong})");
  // No state here is mapped to 0, so the last value asks for nothing, and it does not cancel the
  // two requests before it.
  for (const int value : {2, 1, 0}) animator.SetInteger("act", value);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_EQ(HeardIn(1), "a.pong a.ping");

  for (int again = 0; again < 2; ++again) {
    animator.SetInteger("act", 1);
    EXPECT_EQ(HeardIn(5), "a.ping") << "entering resets the parameter, so it can be asked again";
  }
  // The error is there without a frame in between, so an unmapped value is reported by the call
  // itself.
  animator.SetInteger("act", 3);
  EXPECT_TRUE(logged.Error("no state for act = 3"));
}

TEST_F(AnimatorTest, AStandingValueDoesNotReenterAndZeroCanBeMapped) {
  Animator& animator = Make(R"(
    Idle: {when: {act: 0}}
    Held: {when: {act: 1}, class: PingWhileHeld}
    Other: {when: {other: 1}})");
  animator.SetInteger("act", 1);
  EXPECT_EQ(HeardIn(3), "a.ping a.ping");
  animator.SetInteger("other", 1);
  // The parameter is still 1 from before, so this changes nothing and Other stays.
  animator.SetInteger("act", 1);
  Frames(3);
  EXPECT_EQ(animator.State(), "Other");
  animator.SetInteger("act", 0);
  Frames(1);
  EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(AnimatorTest, AStateIsAskedForByNameThroughItsWhen) {
  Animator& animator = Make(R"(
    Idle: {}
    One: {when: {act: 1}, class: Ping}
    Two: {when: {act: 2}, class: Pong})");
  animator.AskFor("Two");
  // Asking by name sets the parameter at once; only the entering waits for the frame.
  EXPECT_EQ(animator.GetInteger("act"), 2);
  EXPECT_EQ(HeardIn(1), "a.pong");
  EXPECT_TRUE(animator.CanAskFor("One"));

  // Idle exists but has no parameter that leads to it, and Three does not exist. Both are refused
  // and the state stays as it was.
  for (const char* state : {"Idle", "Three"}) {
    EXPECT_FALSE(animator.CanAskFor(state));
    animator.AskFor(state);
  }
  EXPECT_TRUE(logged.Error("state Idle needs a when"));
  EXPECT_TRUE(logged.Error("no state Three"));
  EXPECT_EQ(animator.State(), "Two");
}

TEST_F(AnimatorTest, APlainStateClassOnlySetsItsParameterBackAndOnlyOnItsOwnClass) {
  const std::string states = R"(
    Idle: {}
    Resting: {when: {act: 1}, class: Rest}
    Holding: {when: {hold: 1}, class: Hold})";
  Animator& animator = Make(states);
  animator.SetInteger("act", 1);
  Frames(1);
  EXPECT_EQ(animator.State(), "Resting");
  // Rest sets its parameter back to 0 on entering, while Hold below leaves its own at 1.
  EXPECT_EQ(animator.GetInteger("act"), 0);
  animator.SetInteger("hold", 1);
  Frames(1);
  EXPECT_EQ(animator.State(), "Holding");
  EXPECT_EQ(animator.GetInteger("hold"), 1);
  EXPECT_EQ(Heard(), "");
  EXPECT_FALSE(logged.Error("needs the state class"));

  // "b" has the class under its other name and fits the controller; "c" has no such class, so both
  // states are reported for it.
  Stage("b: {Sonde: {}, Animator: probe}, c: {Collider: [1, 1], Animator: probe}");
  Frames(1);
  for (const char* lack :
       {"Resting needs the state class 'Rest'", "Holding needs the state class 'Hold'"})
    EXPECT_TRUE(logged.Error(std::string("'c' (Animator): state ") + lack));
  EXPECT_FALSE(logged.Error("'b' (Animator)")) << "a name for a class is the class";
}

TEST_F(AnimatorTest, AClipShowsMovesResizesAndFiresThenPutsThingsBack) {
  Animator& animator = Make(R"(
    Idle: {}
    Spray:
      when: {act: 1}
      show: [spray]
      collider: [4, 1]
      parts: {spray: {keys: [{time: 0}, {time: 0.5, at: [2, 0]}]}}
      loop: false
      events: {Ping: 0.5}
      length: 1
      next: Idle)");
  // The stage does not hide the child. Being listed under show in Spray keeps it hidden while
  // another state runs.
  EXPECT_FALSE(At("a.spray").IsShown());
  animator.SetInteger("act", 1);
  EXPECT_EQ(HeardIn(30), "");
  // The first frame enters the state, so the event at 0.5 s falls on the 31st frame at 60 a
  // second.
  EXPECT_EQ(HeardIn(1), "a.ping");
  EXPECT_TRUE(At("a.spray").IsShown());
  // Keys are offsets from where the child stands: 1 + 2 = 3.
  EXPECT_NEAR(At("a.spray").localPosition.x, 3, 1e-3);
  EXPECT_EQ(The<Collider>("a").box.size.x, 4);

  // After 62 frames the length of 1 s is over, and next leads to Idle, which undoes the showing,
  // the move and the resize.
  EXPECT_EQ(HeardIn(31), "");
  EXPECT_FALSE(animator.IsBusy());
  EXPECT_FALSE(At("a.spray").IsShown());
  EXPECT_NEAR(At("a.spray").localPosition.x, 1, 1e-3);
  EXPECT_EQ(The<Collider>("a").box.size.x, 1);
}

TEST_F(AnimatorTest, AControllerThatDoesNotFitItsObjectIsReportedAtLoad) {
  // Nothing asks for Odd, so these errors come from checking the whole controller at load, not
  // from entering the state.
  Make("{Idle: {}, Odd: {class: Nobody, show: [hat], events: {Nothing: 1}}}");
  for (const char* lack : {"state class 'Nobody'", "child 'hat'", "event 'Nothing'"}) {
    EXPECT_TRUE(logged.Error(std::string("state Odd needs the ") + lack));
  }
}

}  // namespace
}  // namespace tarnwick
