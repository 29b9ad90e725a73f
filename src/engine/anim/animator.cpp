/*
 * Runs a controller's states on an object by laying the tracks of the current state over it and
 * its children. Changed parameters queue requests, and a step that finds some only enters them, in
 * order. Any other step advances the time and plays the bindings; unless the state is a mere
 * preview, it then updates the state class, fires the events now due and follows `next`. Enter
 * builds on Preview, which replaces the whole playback.
 */
#include "engine/anim/animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/controller.h"
#include "engine/anim/puppet.h"
#include "engine/content/fields.h"
#include "engine/content/files_used.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/draw/sprite.h"

namespace tarnwick {
namespace {

/// A track at work on an object. Whatever it moved or resized is put back when it ends.
class Binding {
 public:
  Binding(const Track& track, Object& target, bool bounce)
      : track_(track),
        target_(&target),
        sprite_(target.Get<Sprite>()),
        graphic_(target.Get<Graphic>()) {
    if (Collider* collider = target.Get<Collider>(); collider && track.collider) {
      // Only the box is remembered for End; a picture or look stays until something else replaces
      // it.
      restingBox_ = std::exchange(collider->box, *track.collider);
    }
    if (Puppet* puppet = target.Get<Puppet>(); puppet && track.look) puppet->Show(track.look);
    if (sprite_ && track.sprite && sprite_->picture != track.sprite) {
      sprite_->picture = track.sprite;
      if (bounce) sprite_->Bounce();
    }
  }

  void Play(float time, bool loop) {
    if (sprite_ && !track_.frames.empty()) {
      // At 10 frames a second, 0.65 s gives frame 6: of 4 frames, a loop shows number 2 and a
      // single run stays on number 3.
      const auto frame = static_cast<size_t>(time * track_.fps), count = track_.frames.size();
      sprite_->picture = track_.frames[loop ? frame % count : std::min(frame, count - 1)];
    }
    if (track_.keys.empty()) return;
    const float period = track_.keys.back().time;
    Displace(track_.Sample(loop && period > 0 ? std::fmod(time, period) : time));
  }

  void End() {
    // A default key is what `applied_` began with, so going back to it takes out just what this
    // track added.
    if (!track_.keys.empty()) Displace({});
    if (target_ && restingBox_) target_->Get<Collider>()->box = *restingBox_;
  }

 private:
  /// By differences, so that the game can move the same object meanwhile.
  void Displace(Keyframe key) {
    if (!target_) return;
    constexpr float kTiny = 1e-3f;  // A scale of 0 could not be undone.
    for (float* scale : {&key.scale.x, &key.scale.y}) {
      if (std::abs(*scale) < kTiny) *scale = kTiny;
    }
    Object& object = *target_;
    // If the last key had x = 2 and this one has 3, an object that the game has put at 10 goes to
    // 11. Scales go by ratio in the same way, which is why `applied_` must hold the key as clamped
    // above.
    object.localPosition = object.localPosition + Vec3(key.at - applied_.at, 0);
    object.localRotation += key.rotation - applied_.rotation;
    object.localScale =
        object.localScale * Vec2{key.scale.x / applied_.scale.x, key.scale.y / applied_.scale.y};
    // Alpha is set outright, not by difference, and only when the key's alpha changes; in between,
    // the game's own value stands.
    if (graphic_ && key.alpha != applied_.alpha) graphic_->color.a = key.alpha;
    applied_ = key;
  }

  const Track& track_;
  Ref<Object> target_;
  Ref<Sprite> sprite_;
  Ref<Graphic> graphic_;
  std::optional<Collider::Box> restingBox_;
  Keyframe applied_;
};

}  // namespace

struct Animator::Playback {
  // A reference, like the track in each binding, so the state must outlive its playback.
  const AnimatorState& state;
  std::vector<Binding> bindings;
  Handler stateClass;
  bool isPreview = true;
  double time = 0;
  /// Events up to this moment have been fired.
  double heard = -1;
};

REGISTER(Animator);

// Defined here because `unique_ptr` needs the whole of Playback to destroy it, and the header only
// declares it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Declare(Fields& f) {
  f.Required("controller", controller_);
  f.Optional(FIELD(enabled));
  if (!controller_) f.source().Fail("expected the name of a file under animators/");
}

// Preview passes over a missing child, and a binding over a missing Sprite, Puppet or Collider,
// without a word, so such gaps are reported here.
void Animator::Check() {
  for (const AnimatorState& state : controller_->states) {
    const auto require = [&](bool present, std::string_view what, std::string_view name) {
      if (!present) Complain(fmt::format("state {} needs the {} '{}'", state.name, what, name));
    };
    const auto requireTarget = [&](const Track& track, Object* target, std::string_view name) {
      if (!target) return require(false, "child", name);
      if (track.sprite || !track.frames.empty()) require(target->Get<Sprite>(), "Sprite of", name);
      if (track.look) require(target->Get<Puppet>(), "Puppet of", name);
      if (track.collider) require(target->Get<Collider>(), "Collider of", name);
    };
    requireTarget(state.own, &object(), object().name);
    for (const auto& [path, track] : state.parts) requireTarget(track, object().Find(path), path);
    for (const auto& path : state.show) require(object().Find(path), "child", path);
    for (const auto& [name, time] : state.events)
      require(bool(Handler::Find(object(), name)), "event", name);
    if (state.stateClass.empty()) continue;
    require(bool(Handler::Find(object(), state.stateClass)), "state class", state.stateClass);
  }
}

int Animator::GetInteger(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters_, parameter, &std::pair<std::string, int>::first);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::SetInteger(std::string_view parameter, int value) {
  if (GetInteger(parameter) == value) return;
  // A value of 0 is kept as no entry at all, which GetInteger reads as 0.
  std::erase_if(parameters_, [&](const auto& old) { return old.first == parameter; });
  if (value != 0) parameters_.emplace_back(parameter, value);

  if (const AnimatorState* state = controller_->Find(parameter, value)) {
    requests_.push_back({state, std::string(parameter)});
  } else if (value != 0) {
    Expect(parameter, value);
  }
}

void Animator::DropRequests() {
  // The parameters go too: if they kept their values, setting the same value again would be no
  // change and would ask for nothing.
  for (const Request& request : std::exchange(requests_, {})) {
    std::erase_if(parameters_, [&](const auto& old) { return old.first == request.parameter; });
  }
}

void Animator::Expect(std::string_view parameter, int value) const {
  if (!controller_->Find(parameter, value))
    Complain(fmt::format("no state for {} = {}", parameter, value));
}

void Animator::AskFor(std::string_view state) {
  if (!CanAskFor(state)) return Expect(state);
  // The first condition is enough to lead there. If the parameter already has that value,
  // SetInteger asks for nothing.
  const auto& [parameter, value] = controller_->Find(state)->when.front();
  SetInteger(parameter, value);
}

bool Animator::CanAskFor(std::string_view state) const {
  // Noted even when the answer is no, so AskFor records each name it is given.
  LeadsTo(state);
  return controller_->CanAskFor(state);
}

void Animator::Expect(std::string_view state) const {
  if (!controller_->Find(state)) return Complain(fmt::format("no state {}", state));
  if (!CanAskFor(state)) Complain(fmt::format("state {} needs a when", state));
}

void Animator::LeadsTo(std::string_view state) const {
  if (auto* used = NamesUsed::Find()) used->states[controller_->address].emplace(state);
}

std::string_view Animator::State() const {
  return playback_ ? std::string_view(playback_->state.name) : "";
}

bool Animator::IsBusy() const {
  if (!IsLive()) return false;
  if (!playback_ || !requests_.empty()) return true;
  // Time does not wrap in a looping state, so each event fires once per entry, and a loop without
  // `next` stops being busy after its last one.
  const auto toCome = [this](const auto& event) { return event.second > playback_->heard; };
  return !playback_->state.next.empty() || std::ranges::any_of(playback_->state.events, toCome);
}

void Animator::Preview(const AnimatorState& state) {
  const bool isChange = playback_ && playback_->time > 0;
  // The old bindings must end before new ones are made, or a new one would take the old track's
  // box for the resting one.
  if (playback_) std::ranges::for_each(playback_->bindings, &Binding::End);
  playback_ = std::make_unique<Playback>(Playback{state});

  // Goes through what any state shows, so children listed only by other states are hidden, while
  // those that no state lists are left alone.
  for (const AnimatorState& any : controller_->states) {
    for (const auto& path : any.show) {
      SetShown(object().Find(path), std::ranges::count(state.show, path) > 0);
    }
  }
  playback_->bindings.emplace_back(state.own, object(), isChange);
  for (const auto& [path, track] : state.parts) {
    if (Object* part = object().Find(path))
      playback_->bindings.emplace_back(track, *part, isChange);
  }
  for (Binding& binding : playback_->bindings) binding.Play(0, state.loop);
}

void Animator::Enter(const Request& request) {
  Preview(*request.state);
  playback_->isPreview = false;
  const Handler stateClass = Handler::Find(object(), request.state->stateClass);
  playback_->stateClass = stateClass;
  // Back to 0 before the class is called, so that the same value can ask again and a value set by
  // the class itself is not wiped.
  if (stateClass && stateClass.parameter == Parameter::Reset) SetInteger(request.parameter, 0);
  stateClass();
}

void Animator::Step() {
  if (!playback_ && requests_.empty()) requests_.push_back({&controller_->states.front(), ""});
  if (!requests_.empty()) {
    // The queue is emptied first: what a state class asks for while being entered waits for the
    // next step. With several requests each class is called, but only the last state goes on
    // playing.
    for (const Request& request : std::exchange(requests_, {})) Enter(request);
    return;
  }

  Playback& playback = *playback_;
  const AnimatorState& state = playback.state;
  playback.time += Clock::Get().delta;
  for (Binding& binding : playback.bindings)
    binding.Play(static_cast<float>(playback.time), state.loop);
  if (playback.isPreview) return;

  playback.stateClass.Update();
  // The tolerance lets an event fire on the step that reaches its time but for rounding. As
  // `heard` takes the same value, the next step does not fire it again.
  const double now = playback.time + Clock::kTolerance;
  for (const auto& [name, time] : state.events) {
    if (time > playback.heard && time <= now) Handler::Find(object(), name)();
  }
  playback.heard = now;
  // Comes after the events, so one placed right at the length is still fired. A request made
  // during this step goes before `next` and is entered on the following step.
  if (!state.next.empty() && now >= state.length && requests_.empty()) {
    Enter({controller_->Find(state.next), ""});
  }
}

void Animator::StepAll() {
  ForEach([](Animator& animator) {
    if (animator.IsLive()) animator.Guarded([&] { animator.Step(); });
  });
}

}  // namespace tarnwick
