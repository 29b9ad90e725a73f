/*
 * Animator files are parsed into states here, and unordered keys or a `next` that leads nowhere
 * fail at load instead of in play. A state has its own track and tracks for its children, and each
 * track turns a time into a keyframe. States are then looked up by name or by parameter value, and
 * loading uses the second lookup to refuse a value that an earlier state claims.
 */
#include "engine/anim/controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/look.h"
#include "engine/content/fields.h"

namespace tarnwick {

void Keyframe::Declare(Fields& f) {
  f.Required(FIELD(time));
  f.Optional(FIELD(at));
  f.Optional(FIELD(rotation));
  f.Optional(FIELD(scale));
  f.Optional(FIELD(alpha));
}

void Track::Declare(Fields& f) {
  f.Optional(FIELD(sprite));
  f.Optional(FIELD(frames));
  f.Optional(FIELD(fps));
  f.Optional(FIELD(keys));
  f.Optional(FIELD(collider));
  // Stays null unless the file gives at least one field of a look.
  if (Look given; given.Declare(f)) look = std::make_shared<Look>(std::move(given));
  if (fps <= 0) f.source().Fail("expected fps above 0");
  if (!std::ranges::is_sorted(keys, {}, &Keyframe::time))
    f.source().Fail("expected keys in order of time");
}

Keyframe Track::Sample(float time) const {
  // The first key later than `time`, so `a.time <= time < b.time` holds below and the division is
  // never by zero, even where two keys share a time.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (after == keys.begin()) return keys.empty() ? Keyframe{} : keys.front();
  if (after == keys.end()) return keys.back();
  const Keyframe &a = after[-1], &b = *after;
  const float linear = (time - a.time) / (b.time - a.time);
  // Eases in and out: a quarter of the way between keys gives 0.0625 * 2.5, about 0.16.
  const float t = linear * linear * (3 - 2 * linear);
  return {time, Lerp(a.at, b.at, t), Lerp(a.rotation, b.rotation, t), Lerp(a.scale, b.scale, t),
          Lerp(a.alpha, b.alpha, t)};
}

void AnimatorState::Declare(Fields& f) {
  own.Declare(f);
  f.Optional(FIELD(when));
  f.Optional("class", stateClass);
  f.Optional(FIELD(parts));
  f.Optional(FIELD(show));
  f.Optional(FIELD(events));
  f.Optional(FIELD(loop));
  f.Optional(FIELD(next));
  f.Optional(FIELD(length));
}

Asset<AnimatorController> AnimatorController::Load(const std::string& address) {
  const Yaml document = Assets::Get().Document("animators/" + address);
  auto controller = std::make_shared<AnimatorController>();
  controller->address = address;
  for (const auto& [name, description] : document.Entries()) {
    auto state = Parse<AnimatorState>(description);
    state.name = name.Text();
    for (const auto& [parameter, value] : state.when) {
      if (const AnimatorState* taken = controller->Find(parameter, value)) {
        name.Fail(fmt::format("{} = {} already leads to {}", parameter, value, taken->name));
      }
    }
    // Asks the document, not `states`, because `next` may name a state further down the file.
    if (!state.next.empty() && !document.Find(state.next)) {
      name.Fail(fmt::format("there is no state '{}' to go on to", state.next));
    }
    controller->states.push_back(std::move(state));
  }
  if (controller->states.empty()) document.Fail("expected at least one state");
  return controller;
}

const AnimatorState* AnimatorController::Find(std::string_view name) const {
  // The pointer leads into `states`, so it holds only while that vector is unchanged.
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

bool AnimatorController::CanAskFor(std::string_view name) const {
  const AnimatorState* found = Find(name);
  return found && !found->when.empty();
}

const AnimatorState* AnimatorController::Find(std::string_view parameter, int value) const {
  for (const AnimatorState& state : states) {
    for (const auto& [name, wanted] : state.when) {
      if (wanted == value && name == parameter) return &state;
    }
  }
  return nullptr;
}

}  // namespace tarnwick
