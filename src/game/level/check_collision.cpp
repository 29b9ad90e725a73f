#include "base/log.h"
#include "engine/content/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"

namespace tarnwick {

/// Logs what touches it, and keeps overlaps coming while the engine's own steps are off.
class CheckCollision : public Component {
  void OnTriggerEnter(Object& other) override { log::Debug("collision{}", other.name); }

  void Update() override {
    if (!Physics::Get().autoSimulation) Physics::Get().Step();
  }
};

REGISTER(CheckCollision);

}  // namespace tarnwick
