#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/scene/object.h"
#include "game/data/enums.h"

namespace tarnwick {

using EventParam = std::variant<std::monostate, bool, EnumObject, IDListStep, EventID, Ref<Object>>;

/// The bus over which props and characters talk without knowing each other. Listeners last for
/// one level, and hear their events even while hidden.
class EventDispatcher : public Component {
 public:
  using Callback = std::function<void(const EventParam&)>;

  /// Made on first use.
  static EventDispatcher& Instance();
  void Awake() override;

  void RegisterListener(EventID eventID, Component& listener, Callback callback);
  /// Takes away the last callback that `listener` registered for the event.
  void RemoveListener(EventID eventID, const Component& listener);
  /// Runs, at once and in order, the callbacks that were registered when the post began.
  void PostEvent(EventID eventID, const EventParam& param = {});
  void ClearAllListener() { listeners_.clear(); }

 private:
  struct Listener {
    EventID eventID;
    Ref<Component> owner;
    Callback callback;
  };

  static inline Ref<EventDispatcher> s_instance;
  std::vector<Listener> listeners_;
};

inline void PostEvent(EventID eventID, const EventParam& param = {}) {
  EventDispatcher::Instance().PostEvent(eventID, param);
}

}  // namespace tarnwick
