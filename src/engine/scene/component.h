#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/content/yaml.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

namespace tarnwick {

class Fields;
class Object;

/// A piece of behaviour or appearance on an `Object`. The engine calls the virtual functions.
class Component : public Tracked {
 public:
  virtual ~Component();

  /// Names the fields that content may set.
  virtual void Declare(Fields&) {}
  /// Runs once the whole file is read, shown or not: the place to `Complain` about it.
  virtual void Check() {}

  /// When its object is first shown.
  virtual void Awake() {}
  /// After `Awake`, and whenever the object is shown again.
  virtual void OnEnable() {}
  /// In the start step that follows `Awake`.
  virtual void Start() {}
  /// Every frame before the routines. The default takes the component off that list.
  virtual void Update() { updates_ = false; }
  /// Every frame after the animators, when everything has moved.
  virtual void LateUpdate() { updatesLate_ = false; }
  /// Only if it was ever awake.
  virtual void OnDestroy() {}
  virtual void OnFocusChanged() {}

  /// The pointer went down on this object's collider.
  virtual void OnTap() {}
  virtual void OnTriggerEnter(Object& /*other*/) {}
  /// Every fixed step of an overlap, its first included.
  virtual void OnTriggerStay(Object& /*other*/) {}
  virtual void OnTriggerExit(Object& /*other*/) {}

  Object& object() const { return *object_; }
  /// What content wrote for this component.
  const Yaml& source() const { return source_; }
  /// Enabled, on an object that is shown.
  bool IsLive() const;

  /// Runs `routine` up to its first wait. It ends with this component, hidden or not.
  void Run(Routine routine);
  void After(float seconds, std::function<void()> step);
  /// Starts a tween on this object, or on another. It ends with this component.
  Tweener Animate() { return Animate(object()); }
  Tweener Animate(Object& target) { return {*this, target}; }

  /// Logs an error naming the file, the line, the object and this class.
  void Complain(std::string_view message) const;

  /// Runs one step of this component. If it cannot be finished, that is logged and play goes on.
  template <class Step>
  void Guarded(const Step& step) const {
    try {
      step();
    } catch (const std::exception& error) {
      Complain(std::string("step skipped: ") + error.what());
    }
  }

  bool enabled = true;

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  Yaml source_;
  bool awake_ = false, started_ = false, updates_ = true, updatesLate_ = true;
};

}  // namespace tarnwick
