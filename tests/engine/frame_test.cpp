/*
 * Pins down the order of work within a frame and the life of objects, routines, tweens and
 * overlaps across frames. Probes note what happens to them, and a test compares the notes as one
 * string, so the order counts as much as the content. Frames last a sixtieth of a second, which
 * the frame counts rely on. Destruction waits for the end of the frame.
 */
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "probe.h"

namespace tarnwick {
namespace {

using FrameTest = ProbeTest;

// Notes a step once the wait is over. The text is taken by value because the coroutine goes on
// after the caller's argument is gone.
Routine NoteAfter(Probe* probe, Wait wait, std::string step) {
  co_await wait;
  Probe::Note(*probe, step);
}

// Uses the handle after a wait, when the object it names may have been destroyed. If so, the
// routine ends there and "finished" is not noted.
Routine Follow(Probe* probe) {
  Probe::Note(*probe, "begun");
  co_await NextFrame();
  probe->other->Ping();
  Probe::Note(*probe, "finished");
}

TEST_F(FrameTest, StepsComeInTheDocumentedOrder) {
  Assets::Get().Provide("animators/probe", "Idle: {class: Ping}");
  Stage(R"(a: {Probe: {life: true, frames: true}, Collider: [2, 2], Animator: probe},
           b: {Collider: [1, 1], z: 1})");
  Probe& a = The("a");
  // Registered in an order unlike the expected one, so that the frame and not the registration
  // decides.
  a.Run(NoteAfter(&a, EndOfFrame(), "end"));
  a.Animate().MoveX(0, 0).Then([&] { Probe::Note(a, "tween"); });
  a.Run(NoteAfter(&a, NextFrame(), "routine"));
  a.Run(NoteAfter(&a, NextFixedStep(), "fixed"));
  Input::Get().Press({540, 900});

  // The object is destroyed while drawing, yet its routine waiting for the end of the frame still
  // runs before the destruction.
  engine.Frame(Clock::kFixedStep, [&] {
    Probe::Note(a, "draw");
    a.object().Destroy();
  });
  EXPECT_EQ(Heard(),
            "a.awake a.tap a.start a.enter:b a.stay a.fixed a.update a.routine a.tween a.ping "
            "a.late a.draw a.end a.destroy");
}

TEST_F(FrameTest, AHiddenObjectWakesAndStartsWhenFirstShown) {
  Stage(
      "a: {active: false, children: {b: {Probe: {life: true}}}}, never: {active: false, Probe: "
      "{life: true}}");
  EXPECT_EQ(HeardIn(3), "");
  // The search passes over hidden objects.
  EXPECT_FALSE(FindObjectOfType<Probe>());
  At("a").SetActive(true);
  EXPECT_EQ(Heard(), "b.awake");
  EXPECT_EQ(HeardIn(1), "b.start");
  At("a").SetActive(false);
  // Hiding and showing again must not repeat the waking or the start.
  At("a").SetActive(true);
  root->Destroy();
  // "never" was not shown, so it has not woken and gets no farewell either.
  EXPECT_EQ(HeardIn(1), "b.destroy");
}

TEST_F(FrameTest, RoutinesDueTogetherResumeInTheOrderStarted) {
  Stage("a: {Probe: {}}, b: {Probe: {}}");
  // After 59 frames 0.983 s have passed, so 0.99 s and 1 s both fall due on the 60th. "b" was
  // started first and goes first, though its time is the later one.
  The("b").After(1, [&] { The("b").Ping(); });
  The("a").After(0.99f, [&] { The("a").Ping(); });
  EXPECT_EQ(HeardIn(59), "");
  EXPECT_EQ(HeardIn(1), "b.ping a.ping");
}

TEST_F(FrameTest, RoutinesAndTweensOutliveHidingButNotDestruction) {
  Stage("hidden: {Probe: {}}, gone: {Probe: {}}");
  for (Probe* probe : {&The("hidden"), &The("gone")}) {
    probe->After(0.1f, [=] { probe->Ping(); });
    // The tween moves the root, which lives on, so it is the loss of the probe that started it
    // that ends it. The lambdas copy the pointer because they run after the loop.
    probe->Animate(*root).MoveX(1, 0.2f).Then([=] { probe->Pong(); });
  }
  At("hidden").SetActive(false);
  At("gone").Destroy();
  EXPECT_EQ(HeardIn(30), "hidden.ping hidden.pong");
}

TEST_F(FrameTest, FollowingAMissingHandleAbandonsOnlyThatRoutine) {
  Stage("a: {Probe: {other: b}}, b: {Probe: {}}");
  Probe& a = The("a");
  At("b").Destroy();
  EXPECT_TRUE(a.other) << "destruction waits for the end of the frame";
  Frames(1);
  EXPECT_FALSE(a.other);

  a.Run(Follow(&a));
  a.Run(NoteAfter(&a, NextFrame(), "unharmed"));
  // A routine runs up to its first wait inside Run, with no frame needed.
  EXPECT_EQ(Heard(), "a.begun");
  EXPECT_EQ(HeardIn(3), "a.unharmed");
  EXPECT_TRUE(logged.Error("'a' (Probe): step skipped"));
}

TEST_F(FrameTest, WhatMovesUnderADestroyedObjectGoesWithIt) {
  struct Bequeather : Component {
    // Hands a new child to an object that is already being destroyed. The child has to go as well,
    // not stay behind under a dead parent.
    void OnDestroy() override { heir->SetParent(&object()); }
    Ref<Object> heir;
  };
  Stage("a: {}, b: {Probe: {life: true}}");
  At("a").Add<Bequeather>().heir = &At("b");
  At("a").Destroy();
  EXPECT_EQ(HeardIn(2), "b.awake b.start b.destroy");
  EXPECT_TRUE(root->children().empty());
}

TEST_F(FrameTest, PausingStopsAllButRealTime) {
  Stage("a: {Probe: {}}");
  Probe& a = The("a");
  Clock::Get().timeScale = 0;
  a.Run(NoteAfter(&a, Seconds(0.1f), "scaled"));
  a.Run(NoteAfter(&a, NextFixedStep(), "fixed"));
  a.Run(NoteAfter(&a, RealSeconds(0.1f), "real"));
  a.Animate().MoveX(1, 0.2f).Then([&] { a.Ping(); });
  a.Animate().Rotate(90, 0.2f).Unscaled().Then([&] { a.Pong(); });
  // With time standing still, only the wait in real seconds and the unscaled tween get on.
  EXPECT_EQ(HeardIn(30), "a.real a.pong");
  Clock::Get().timeScale = 1;
  // The others have lost nothing and finish by their own lengths: the next fixed step, 0.1 s, then
  // 0.2 s.
  EXPECT_EQ(HeardIn(30), "a.fixed a.scaled a.ping");
}

TEST_F(FrameTest, TweensArriveExactlyAndOnTime) {
  using enum Ease;
  // The target of Move is a place in the world, so under this parent it has to be converted
  // through a shift, a scale and a mirroring.
  Stage("parent: {at: [3, 0], scale: 2, flip: true, children: {a: {Probe: {}}}}");
  Probe& a = The("parent.a");
  for (const Ease ease : {Default, Linear, InCubic, OutCubic, InOutCubic, InBounce, OutBounce}) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-5);
    EXPECT_NEAR(Eased(ease, 0.999f), 1, 0.01);
    // Back to the parent's place, so that each curve has a way to go.
    a.object().localPosition = {};
    a.Animate().Move({-1, 4, 2}, 0.5f).With(ease).Then([&] { a.Ping(); });
    // Half a second is 30 frames: nothing on the 29th, arrival on the 30th.
    EXPECT_EQ(HeardIn(29), "");
    EXPECT_EQ(HeardIn(1), "a.ping");
    EXPECT_EQ(a.object().Position(), Vec3(-1, 4, 2));
  }
  a.Animate().Punch({0.5f, 0.5f}, 0.5f);
  Frames(5);
  EXPECT_GT(a.object().localScale.x, 1.2f);
  Pass(0.5);
  EXPECT_EQ(a.object().localScale, (Vec2{1, 1}));
}

TEST_F(FrameTest, AKilledTweenStopsWhereItIsAndNeverCompletes) {
  Stage("a: {Probe: {}}, b: {Probe: {}}");
  The("b").Animate(At("a")).MoveX(10, 1).With(Ease::Linear).Then([&] { The("b").Ping(); });
  Pass(0.5);
  // "b" started the tween, but it moves "a", and killing goes by the object that is moved.
  The("a").Animate().Kill();
  EXPECT_EQ(HeardIn(60), "");
  // Halfway through a linear second from 0 to 10.
  EXPECT_NEAR(At("a").Position().x, 5, 1e-3);
}

TEST_F(FrameTest, OverlapsEndBeforeOthersBeginAndSurviveTeleportsAndMirrors) {
  Stage(R"(right: {at: [5, 0], flip: true, Collider: {size: [1, 1], offset: [-2, 0]}},
           left: {at: [-5, 0], Collider: [1, 1]}, a: {at: [-5, 0], Collider: [1, 1], Probe: {}})");
  EXPECT_EQ(HeardIn(10), "a.enter:left");
  // The mirroring turns the offset of -2 into +2, so the collider of "right" lies at 5 + 2 = 7.
  At("a").SetPosition({7, 0, 0});
  EXPECT_EQ(HeardIn(2), "a.exit:left a.enter:right");
  At("right").SetActive(false);
  EXPECT_EQ(HeardIn(2), "a.exit:right");
  At("right").SetActive(true);
  EXPECT_EQ(HeardIn(2), "a.enter:right");
  At("right").Destroy();
  EXPECT_EQ(HeardIn(5), "a.exit:right");
}

}  // namespace
}  // namespace tarnwick
