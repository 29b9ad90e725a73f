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

  // The steps that a character's table of states is written in (`steps` below has them short).
  // `Do` takes the steps of the class that registers the table as well as these.
  template <auto... Steps>
  void Do() {
    (Perform(Steps), ...);
  }
  template <Clip Sound>
  void Say() {
    PlaySound(Sound);
  }
  template <Clip Sound>
  void Effect() {
    PlaySoundFX(Sound);
  }
  template <EventID Event>
  void Post() {
    PostEvent(Event);
  }
  void Suspense() { SoundSurprise(); }
  void KillDot() { Animate().Kill(); }

  EnumCharacter nameCharacter{};
  Ref<Drawing> m_sprite;
  Ref<AudioSource> audioSource;

 private:
  /// A table row runs only on the class that registered it, so the cast holds.
  template <class Self>
  void Perform(void (Self::*step)()) {
    (static_cast<Self*>(this)->*step)();
  }
};

/// Short names for the shared steps; each character's states file adds its own beside them.
namespace steps {

template <auto... Steps>
constexpr auto Do = &BaseCharacter::Do<Steps...>;
template <Clip Sound>
constexpr auto Say = &BaseCharacter::Say<Sound>;
template <Clip Sound>
constexpr auto Effect = &BaseCharacter::Effect<Sound>;
template <EventID Event>
constexpr auto Post = &BaseCharacter::Post<Event>;
constexpr auto Suspense = &BaseCharacter::Suspense;
constexpr auto KillDot = &BaseCharacter::KillDot;

}  // namespace steps

}  // namespace tarnwick
