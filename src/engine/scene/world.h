#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/service.h"
#include "engine/scene/object.h"

namespace tarnwick {

/// Owns every object and gives their components their turns.
class World : public Service<World> {
 public:
  ~World();

  Object& Create(std::string name, Object* parent = nullptr);
  const std::vector<Object*>& roots() const { return roots_; }
  /// Every component that has been woken, oldest first.
  const std::vector<Component*>& components() const { return awake_; }

  void StartNewComponents();
  void Update();
  void LateUpdate();
  void NotifyFocusChanged();
  void RemoveDestroyed();
  /// Destroys everything at once.
  void Clear();

 private:
  friend class Object;
  void Enlist(Component& component);
  static void Tick(std::vector<Component*>& list, void (Component::*step)(),
                   bool Component::*wanted);

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> awake_, unstarted_, updating_, updatingLate_;
  bool anyDoomed_ = false;
};

/// The oldest `T` on a shown object, if there is one.
template <class T>
Ref<T> FindObjectOfType() {
  for (Component* component : World::Get().components()) {
    if (!component->object().IsShown()) continue;
    if (auto* match = dynamic_cast<T*>(component)) return match;
  }
  return nullptr;
}

}  // namespace tarnwick
