/*
 * Keeps the object hierarchy: places and scales relative to a parent, lookup by dotted path, and
 * which objects are shown. Changes of parent and of the active switch both end in `RefreshShown`,
 * which updates `shown_` through the subtree and then wakes the components that appeared.
 * `Destroy` only marks a subtree, and the world removes it later.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

// Multiplies the local scales up to the root and ignores rotation; a null object counts as {1, 1},
// which ends the recursion.
Vec2 WorldScale(const Object* object) {
  return object ? WorldScale(object->parent()) * object->localScale : Vec2{1, 1};
}

}  // namespace

Affine Object::Matrix() const {
  return parent_ ? parent_->Matrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Object::Position() const {
  Vec3 position = localPosition;
  for (const Object* above = parent_; above; above = above->parent_) {
    // Each ancestor's matrix carries x and y one level up, while z is only added.
    position = {above->LocalMatrix() * position.xy(), position.z + above->localPosition.z};
  }
  return position;
}

void Object::SetPosition(Vec3 position) {
  localPosition = position;
  if (!parent_) return;
  localPosition = {parent_->Matrix().Inverse() * position.xy(), position.z - parent_->Position().z};
}

std::vector<Object*>& Object::Siblings() const {
  return parent_ ? parent_->children_ : World::Get().roots_;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) return;
  }
  // Both are measured while the old parent is still linked, since they depend on the whole chain
  // above.
  const Vec3 position = Position();
  const Vec2 scale = WorldScale(this);
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);

  if (keep == Keep::WorldPlace) {
    SetPosition(position);
    const Vec2 around = WorldScale(parent_);
    // Under a parent with a zero scale there is nothing to divide by, so the local scale stays as
    // it was.
    if (around.x != 0 && around.y != 0) localScale = {scale.x / around.x, scale.y / around.y};
  }
  RefreshShown();
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // The index counts places after the object has been taken out: moving A in A, B, C to index 2
  // gives B, C, A.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

Object* Object::Find(std::string_view path) {
  const size_t dot = path.find('.');
  const std::string_view head = path.substr(0, dot);
  Object* found = nullptr;
  // Spots go before children. Among spots of one name the last wins, among children the first.
  for (const auto& [spotName, spot] : spots_) {
    if (spotName == head) found = spot;
  }
  for (Object* child : children_) {
    if (!found && child->name == head) found = child;
  }
  return found && dot != std::string_view::npos ? found->Find(path.substr(dot + 1)) : found;
}

Object* Object::Resolve(std::string_view path) {
  if (path == "self") return this;
  if (Object* found = Find(path)) return found;
  if (parent_) return parent_->Resolve(path);
  return path == "root" ? this : nullptr;
}

void Object::AddSpot(std::string spotName, Object& spot) {
  spots_.emplace_back(std::move(spotName), &spot);
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshShown();
}

void Object::RefreshShown() {
  if (shown_ == (active_ && (!parent_ || parent_->shown_))) return;
  // The whole subtree changes before any of it wakes, so that its parts can find each other.
  std::vector<Component*> appeared;
  ForEachInTree([&](Object& object) {
    object.shown_ = object.active_ && (!object.parent_ || object.parent_->shown_);
    if (!object.shown_) return;
    for (const auto& component : object.components_) appeared.push_back(component.get());
  });
  for (Component* component : appeared) Wake(*component);
}

void Object::Wake(Component& component) {
  const Object& object = component.object();
  // Checked again for each component, because one woken earlier may have hidden or destroyed this
  // object.
  if (!object.shown_ || object.doomed_) return;
  // The flag is set before `Awake` runs, so hiding and showing the object from inside it cannot
  // run `Awake` twice.
  if (!std::exchange(component.awake_, true)) {
    World::Get().Enlist(component);
    component.Guarded([&] { component.Awake(); });
  }
  component.Guarded([&] { component.OnEnable(); });
}

void Object::Destroy() {
  ForEachInTree([](Object& object) { object.doomed_ = true; });
  World::Get().anyDoomed_ = true;
}

Component& Object::Attach(std::unique_ptr<Component> component, Yaml source) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  attached.source_ = std::move(source);
  Wake(attached);
  return attached;
}

}  // namespace tarnwick
