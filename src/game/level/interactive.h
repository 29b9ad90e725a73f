#pragma once

#include <functional>
#include <vector>

#include "engine/content/fields.h"
#include "game/core/event_dispatcher.h"
#include "game/core/sound_manager.h"
#include "game/data/constants.h"
#include "game/data/records.h"

namespace tarnwick {

class Animator;
class Level;
class ObjectEventNext;

/// How a drop reaches its target.
class ICallBack {
 public:
  /// An item was released here, and `tagCur` says which.
  virtual void ShowTest() = 0;

  /// The scale it had to begin with.
  Vec2 vector3ScaleCur{1, 1};

 protected:
  ~ICallBack() = default;
};

/// When a target forgets the item it last saw over it. The item itself is disarmed in all three.
enum class Forgets { WhenAnythingLeaves, WhenTheItemLeaves, Never };

/// What props and characters have in common: the four ways of being reached (hover and drop, tap,
/// the searcher's touch, the event bus) and the steps they all take in answer.
class Interactive : public Component, public ICallBack {
 public:
  void Declare(Fields& f) override;
  void Check() override;
  void Awake() override;
  void OnTap() override;
  void OnTriggerEnter(Object& other) override;
  void OnTriggerStay(Object& other) override;
  void OnTriggerExit(Object& other) override;
  void ShowTest() override {}

  /// A tap, while input is free and `canPickup` is clear.
  virtual void ClickAction() {}

  void SetActive() { object().SetActive(true); }
  void DisActive() { object().SetActive(false); }
  Vec3 GetPosition() const { return object().Position(); }

  /// For tools and tests: the states it has (null if none) and the one it is in.
  virtual const EnumNames* StateNames() const { return nullptr; }
  virtual std::string StateName() const { return ""; }

  /// The dragged item that is over it.
  EnumObject tagCur{};
  /// The tap latch: once set, taps are ignored.
  bool canPickup = false;
  /// What the girl does when it is tapped.
  std::vector<ActionPlayer> listAction;
  /// What she turns toward. Its "hide" spot, unless content names another.
  Ref<Object> posHideTest;

 protected:
  /// A dragged item has come, or is still, over it.
  virtual void Hover(ObjectEventNext& /*item*/) {}
  /// Every fixed step while the searcher touches it.
  virtual void OnSearcherTouch(EnumAction /*action*/) {}

  void Arm(ObjectEventNext& item, Drop drop);
  void Listen(EventID eventID, std::function<void()> callback);
  /// For an event that carries a `Param`.
  template <class Param>
  void Listen(EventID eventID, std::function<void(Param)> callback) {
    EventDispatcher::Instance().RegisterListener(
        eventID, *this, [callback](const EventParam& param) { callback(std::get<Param>(param)); });
  }

  /// Writes a parameter of its own animator.
  void SetInteger(std::string_view parameter, int value);
  /// A timed step of the usual second. Like all of them it is never cancelled.
  void Later(std::function<void()> step) { After(GameConstant::timeDelay, std::move(step)); }

  /// Mirrored when `x` is to its left.
  void Face(float x);
  void DepthFromHeight();
  /// Runs `distance` along x toward `x` (to the right if level with it), or away if negative.
  Tween& RunToward(float x, float distance, float seconds);
  /// Makes it the one the girl faces in surprise or flees from.
  void AlarmGirl();
  /// `AlarmGirl`, and a second later she runs off and the level is lost.
  void ScareGirl();

  /// The level it is placed in.
  Level& level() const;
  /// A prefab on its own is in none, and what only a level can supply is not asked of it.
  bool IsInLevel() const;
  /// Declares a field that every level must fill, if the prefab does not.
  template <class T>
  void Needed(Fields& f, std::string_view key, T& value) {
    if (IsInLevel()) return f.Required(key, value);
    f.Optional(key, value);
  }
  /// For `Check`: complains of a case that the level lacks, or of an item without an icon.
  void ExpectCase(IDListStep id) const;
  void ExpectIcon(EnumObject item) const;

  Forgets forgets = Forgets::WhenAnythingLeaves;
  Ref<Animator> anim;
};

}  // namespace tarnwick
