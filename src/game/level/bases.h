#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "game/level/interactive.h"

// Every base, here and in reaction.h, names itself `Super`, so that a class extends a step of
// whatever it is built on with `Super::Start()`.

namespace tarnwick {

/// A prop or an item.
class ObjectBase : public Interactive {
 public:
  using Super = ObjectBase;
  void Declare(Fields& f) override;

  /// What it is; for a pickable, the item it gives.
  EnumObject enumObject{};

 protected:
  /// Comes to the front for taps by taking its depth from its sorting order.
  void DepthFromOrder();
};

/// A prop that is tapped.
class ObjectToClick : public ObjectBase {
 public:
  using Super = ObjectToClick;
  /// Uses up the tap, and the girl performs the first entry of `listAction`.
  void ClickAction() override;
};

/// A prop whose tap the girl answers in one of two ways, as its state decides: `listAction` or
/// `listAction2`.
class ObjectToClickTwoWays : public ObjectToClick {
 public:
  using Super = ObjectToClickTwoWays;
  void Declare(Fields& f) override;
  void Check() override;

  std::vector<ActionPlayer> listAction2;
};

/// An item lying in the room, which a tap puts into the inventory.
class PickObject : public ObjectBase {
 public:
  using Super = PickObject;
  void Check() override;
  void Awake() override;
  void ClickAction() override { Pickup(); }
  void Pickup();

 protected:
  virtual bool KeepsPlacedDepth() const { return false; }
};

class BaseCharacter : public Interactive {
 public:
  using Super = BaseCharacter;
  void Declare(Fields& f) override;
  void Awake() override;

  /// In its own voice, cutting off what it was saying.
  void PlaySound(Clip clip, bool isLoop = false);

  EnumCharacter nameCharacter{};
  Ref<Drawing> m_sprite;
  Ref<AudioSource> audioSource;
};

}  // namespace tarnwick
