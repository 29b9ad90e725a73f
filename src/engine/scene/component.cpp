/*
 * Ties a component to its object for liveness and error messages, and to the scheduler for timed
 * work; `After` is simply a routine that waits once and then calls its step.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/content/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace tarnwick {
namespace {

// Both parameters are taken by value so that they live in the coroutine's own frame until the wait
// is over.
Routine Delayed(float seconds, std::function<void()> step) {
  co_await Seconds(seconds);
  step();
}

}  // namespace

Component::~Component() = default;

bool Component::IsLive() const { return enabled && object_->IsShown(); }

void Component::Run(Routine routine) { Scheduler::Get().Start(*this, std::move(routine)); }

void Component::After(float seconds, std::function<void()> step) {
  Run(Delayed(seconds, std::move(step)));
}

void Component::Complain(std::string_view message) const {
  log::Error("{}: '{}' ({}): {}", source_.Where(), object_->name, ClassName(typeid(*this)),
             message);
}

}  // namespace tarnwick
