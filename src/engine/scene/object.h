#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// What stays the same when an object changes parent.
enum class Keep { WorldPlace, LocalPlace };

/// A named place in the hierarchy that carries components. Made by `World::Create` or the loader.
class Object : public Tracked {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}

  std::string name, tag;
  /// y is up. Depth adds up along the hierarchy and is never scaled.
  Vec3 localPosition;
  Vec2 localScale{1, 1};
  /// Degrees, anticlockwise.
  float localRotation = 0;
  /// On a canvas: the rectangle around the object's origin that its widgets fill.
  Vec2 size;
  /// Survives the load of a single scene. For objects without a parent.
  bool persistent = false;

  Affine LocalMatrix() const { return Affine::Of(localPosition.xy(), localRotation, localScale); }
  Affine Matrix() const;
  Vec3 Position() const;
  void SetPosition(Vec3 position);

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  /// Refuses to make an object its own ancestor.
  void SetParent(Object* parent, Keep keep = Keep::WorldPlace);
  void SetSiblingIndex(int index);

  /// A child or a spot of this object, by a path such as "desk.stand".
  Object* Find(std::string_view path);
  /// As `Find`, then from each ancestor in turn; an object's own name finds itself.
  Object* Resolve(std::string_view path);
  void AddSpot(std::string spotName, Object& spot);

  /// The object's own switch.
  bool IsActive() const { return active_; }
  /// Active, and all its ancestors too.
  bool IsShown() const { return shown_; }
  void SetActive(bool active);

  /// Takes effect, for the whole subtree, at the end of the frame.
  void Destroy();
  /// Destroyed in this frame, and so still there for the rest of it.
  bool IsDoomed() const { return doomed_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// On this object or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  Component& Attach(std::unique_ptr<Component> component, Yaml source = {});
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls `callback` on each live component.
  template <class Callback>
  void Notify(const Callback& callback) {
    // By index: a callback may add a component.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (component.IsLive()) component.Guarded([&] { callback(component); });
    }
  }

  /// This object and everything under it, parents first.
  template <class Visit>
  void ForEachInTree(const Visit& visit) {
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
  }

 private:
  friend class World;
  std::vector<Object*>& Siblings() const;
  void RefreshShown();
  static void Wake(Component& component);

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::pair<std::string, Ref<Object>>> spots_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true, shown_ = true, doomed_ = false;
};

/// Shows or hides an object that a level may have left out.
inline void SetShown(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace tarnwick
