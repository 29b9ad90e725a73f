/*
 * Builds the services, advances them one frame at a time and takes them down again. `Frame` moves
 * the clock first, so that later steps see the same time, then runs input, finished jobs, scenes,
 * simulation and animation before it draws. Destroyed objects are removed after drawing, and
 * unused assets are released last.
 */
#include "engine/engine.h"

#include "engine/anim/animator.h"
#include "engine/audio/speakers.h"
#include "engine/content/texts.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/jobs.h"
#include "engine/draw/font.h"
#include "engine/scene/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

namespace tarnwick {

/// Each may use those above it, until the end of its destructor.
struct Engine::Services {
  explicit Services(const Options& options)
      : assets(options.assetFolders), jobs(options.workerThreads) {}

  Clock clock;
  Application application;
  Speakers speakers;
  Assets assets;
  Texts texts;
  Font font;
  Jobs jobs;
  Scheduler scheduler;
  Physics physics;
  Input input;
  Scenes scenes;
  World world;

  // How far the fixed steps have come on the scaled clock, and when assets were last released on
  // the real one.
  double fixedTime = 0, lastRelease = 0;
};

Engine::Engine(const Options& options) : services_(std::make_unique<Services>(options)) {
  services_->application.random = Random(options.seed);
  services_->clock.calendar = options.calendar;
}

// Empties the world while the services its objects may use are still standing.
Engine::~Engine() { services_->world.Clear(); }

void Engine::Frame(double seconds, const std::function<void()>& draw) {
  Services& s = *services_;
  Clock& clock = s.clock;
  ++clock.frame;
  clock.realDelta = static_cast<float>(seconds);
  clock.delta = clock.realDelta * clock.timeScale;
  clock.realTime += seconds;
  clock.calendar += seconds;
  // Only this clock and `delta` follow `timeScale`; at 0 the game stands still while real time
  // runs on.
  clock.time += seconds * clock.timeScale;

  s.input.Dispatch();
  s.jobs.DeliverCompletions();
  s.scenes.Step();
  s.world.StartNewComponents();
  // Catches up in whole steps and carries the rest over: a first frame two and a half steps long
  // runs two, and the half counts towards the next frame. The tolerance keeps rounding from
  // delaying a step that is due.
  for (; s.fixedTime + Clock::kFixedStep <= clock.time + Clock::kTolerance;
       s.fixedTime += Clock::kFixedStep) {
    if (s.physics.autoSimulation) s.physics.Step();
    s.scheduler.Resume(Scheduler::Moment::FixedStep);
  }
  s.world.Update();
  s.scheduler.Resume(Scheduler::Moment::Frame);
  s.scheduler.AdvanceTweens();
  // What this frame has shown starts now, so that it is never drawn in the wrong state.
  s.world.StartNewComponents();
  Animator::StepAll();
  s.world.LateUpdate();
  if (draw) draw();
  s.scheduler.Resume(Scheduler::Moment::EndOfFrame);
  s.world.RemoveDestroyed();

  constexpr double kReleaseInterval = 2;
  if (clock.realTime - s.lastRelease >= kReleaseInterval) {
    s.lastRelease = clock.realTime;
    s.assets.ReleaseUnused();
  }
}

}  // namespace tarnwick
