/*
 * Keeps one list of callbacks and runs those that match a posted event, in the order they were
 * registered. The first use creates the object that holds the list, and its Awake has to set
 * s_instance before Instance dereferences it.
 */
#include "game/core/event_dispatcher.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace tarnwick {

EventDispatcher& EventDispatcher::Instance() {
  if (!s_instance) World::Get().Create("Singleton - EventDispatcher").Add<EventDispatcher>();
  return *s_instance;
}

void EventDispatcher::Awake() {
  // A second dispatcher destroys its own object and leaves the first, with its listeners, in
  // place.
  if (s_instance) return object().Destroy();
  s_instance = this;
}

void EventDispatcher::RegisterListener(EventID eventID, Component& listener, Callback callback) {
  listeners_.push_back({eventID, &listener, std::move(callback)});
}

void EventDispatcher::RemoveListener(EventID eventID, const Component& listener) {
  const auto last = std::find_if(
      listeners_.rbegin(), listeners_.rend(),
      [&](const Listener& entry) { return entry.eventID == eventID && entry.owner == &listener; });
  // The base of a reverse iterator lies one past its entry, hence the step before converting.
  if (last != listeners_.rend()) listeners_.erase(std::next(last).base());
}

void EventDispatcher::PostEvent(EventID eventID, const EventParam& param) {
  // Works on a copy, because a callback may add, remove or clear listeners and so invalidate
  // iterators into listeners_.
  std::vector<Listener> hearing;
  std::ranges::copy_if(listeners_, std::back_inserter(hearing),
                       [&](const Listener& entry) { return entry.eventID == eventID; });
  for (const Listener& listener : hearing) {
    if (listener.owner) listener.owner->Guarded([&] { listener.callback(param); });
  }
}

}  // namespace tarnwick
