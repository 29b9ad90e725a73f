#include <set>
#include <string>

#include "base/log.h"
#include "engine/anim/controller.h"
#include "engine/content/assets.h"
#include "engine/content/files_used.h"
#include "engine/content/registry.h"
#include "game/characters/family/mama.h"
#include "game/player/player_controller.h"
#include "tools/check.h"

// State names are written twice, in the code's enumerations and in the animators. The props and
// characters of a level check theirs as they are built (`WithState::Check`); here are the girl's
// and the searcher's, who live in the scene, and what nothing leads to.

namespace tarnwick {
namespace {

/// The animator that the prefab `name` gives.
Asset<AnimatorController> AnimatorOf(const std::string& name) {
  const Yaml prefab = Assets::Get().Document("prefabs/" + name);
  const Yaml* animator = prefab.Find("Animator");
  if (!animator) prefab.Fail("expected an Animator");
  return Assets::Get().Load<AnimatorController>(animator->Text());
}

/// The values of `Action` that content named, with where each was first written.
template <class Action>
const std::map<int, std::string>& Named(const EnumsRead& read) {
  static const std::map<int, std::string> none;
  const auto found = read.values.find(NamesOf(Action{}).type);
  return found == read.values.end() ? none : found->second;
}

template <class Action>
void ExpectShown(const EnumsRead& read, std::string_view who, const std::string& prefab,
                 const auto& shown) {
  const auto controller = AnimatorOf(prefab);
  for (const auto& [value, where] : Named<Action>(read)) {
    const auto action = static_cast<Action>(value);
    if (action == Action{}) continue;
    const auto state = shown(action);
    if (!state || controller->CanAskFor(*state)) continue;
    log::Error("{}: {} action {} shows nothing: animators/{} has no state {} with a when", where,
               who, NameOf(action), controller->address, *state);
  }
}

bool IsNext(const AnimatorController& controller, const std::string& name) {
  for (const AnimatorState& state : controller.states) {
    if (state.next == name) return true;
  }
  return false;
}

}  // namespace

void CheckCharacterActions(const EnumsRead& read) {
  ExpectShown<EnumActionPlayer>(read, "the girl's", "Shine", &PlayerController::Shown);
  const Mama mama;
  ExpectShown<EnumAction>(read, "the searcher's", "Mama",
                          [&](EnumAction action) { return std::optional(mama.Shown(action)); });
}

void WarnUnreached(const NamesUsed& used) {
  std::set<std::string, std::less<>> named(used.methods);
  for (const std::string& address : Assets::Get().List("animators", ".yaml")) {
    const std::string name = address.substr(std::string_view("animators/").size());
    const auto controller = Assets::Get().Load<AnimatorController>(name);
    for (const AnimatorState& state : controller->states) {
      named.insert(state.stateClass);
      for (const auto& [event, time] : state.events) named.insert(event);
    }
    // A file that nothing with states uses is driven by its parameters alone.
    const auto asked = used.states.find(name);
    if (asked == used.states.end()) continue;
    const Yaml document = Assets::Get().Document(address);
    for (const auto& [key, value] : document.Entries()) {
      const std::string& state = key.Text();
      if (state == controller->states.front().name || asked->second.contains(state) ||
          IsNext(*controller, state))
        continue;
      log::Warning("{}: nothing leads to the state {}: no state of the code, row or next names it",
                   key.Where(), state);
    }
  }
  // A class that content does not use is listed by `check --unused` instead.
  std::set<std::string_view> warned;
  for (const std::string& name : used.classes) {
    for (const std::string_view method : registry::MethodsOf(*registry::Make(name))) {
      if (!named.contains(method) && warned.insert(method).second)
        log::Warning("{} registers {}, and no animator or button names it", name, method);
    }
  }
}

}  // namespace tarnwick
