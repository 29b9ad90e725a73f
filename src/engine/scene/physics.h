#pragma once

#include <vector>

#include "base/service.h"
#include "engine/scene/collider.h"

namespace tarnwick {

/// Finds which colliders overlap. Nothing here has mass or moves by itself.
class Physics : public Service<Physics> {
 public:
  /// Reports the overlaps that ended, then those that began, then all that stand.
  void Step();
  /// Ends the overlaps of a collider that is being destroyed, for those that outlive it.
  void EndContacts(const Collider& leaving);
  /// The nearest collider under a point of the world: lowest z, then the newest.
  static Collider* Raycast(Vec2 point);

  /// Off, the frame's fixed steps leave `Step` to the game.
  bool autoSimulation = true;

 private:
  struct Contact {
    Ref<Collider> a, b;
  };
  struct Candidate {
    Collider* collider;
    Rect bounds;
  };
  void FindContacts();

  // Members so that a step allocates nothing.
  std::vector<Contact> before_, now_;
  std::vector<Candidate> candidates_;
};

}  // namespace tarnwick
