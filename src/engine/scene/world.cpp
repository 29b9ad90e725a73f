/*
 * Keeps the game's objects, steps their components through the frame and removes the dead in one
 * sweep. An enlisted component waits in `unstarted_` until it is live, then starts and joins both
 * update lists. A doomed object stays allocated until `RemoveDestroyed`, so the raw pointers in
 * the lists hold while callbacks run.
 */
#include "engine/scene/world.h"

#include "engine/scene/scheduler.h"

namespace tarnwick {

World::~World() { Clear(); }

Object& World::Create(std::string name, Object* parent) {
  Object& object = *objects_.emplace_back(std::make_unique<Object>(std::move(name)));
  object.parent_ = parent;
  object.shown_ = !parent || parent->shown_;
  object.Siblings().push_back(&object);
  return object;
}

void World::Enlist(Component& component) {
  awake_.push_back(&component);
  unstarted_.push_back(&component);
}

// The loops below go by index because a callback may lengthen the list.

void World::StartNewComponents() {
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component& component = *unstarted_[i];
    // A component that is not live yet keeps its place in `unstarted_` and is tried again at the
    // next call.
    if (!component.IsLive() || component.object().doomed_) continue;
    component.started_ = true;
    updating_.push_back(&component);
    updatingLate_.push_back(&component);
    component.Guarded([&] { component.Start(); });
  }
  std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
}

void World::Tick(std::vector<Component*>& list, void (Component::*step)(),
                 bool Component::*wanted) {
  for (size_t i = 0; i < list.size(); ++i) {
    Component& component = *list[i];
    if (component.IsLive()) component.Guarded([&] { (component.*step)(); });
  }
  // Dropping waits until the pass is over, so the index above never skips anyone. A component that
  // is not live stays as long as its flag is set.
  std::erase_if(list, [wanted](const Component* component) { return !(component->*wanted); });
}

void World::Update() { Tick(updating_, &Component::Update, &Component::updates_); }

void World::LateUpdate() { Tick(updatingLate_, &Component::LateUpdate, &Component::updatesLate_); }

void World::NotifyFocusChanged() {
  for (size_t i = 0; i < awake_.size(); ++i) {
    Component& component = *awake_[i];
    if (component.IsLive()) component.Guarded([&] { component.OnFocusChanged(); });
  }
}

void World::RemoveDestroyed() {
  if (!anyDoomed_) return;
  std::vector<Component*> told;
  // The flag is cleared before the round, so anything doomed by an `OnDestroy` sets it again and
  // earns another round.
  while (std::exchange(anyDoomed_, false)) {
    // Whatever has moved under a doomed object since goes with it.
    for (Object* root : roots_) {
      root->ForEachInTree([](Object& o) { o.doomed_ |= o.parent_ && o.parent_->doomed_; });
    }
    told.clear();
    for (Component* component : awake_) {
      if (component->object().doomed_) told.push_back(component);
    }
    // They leave `awake_` before they are told, so a later round does not tell them twice and
    // `FindObjectOfType` no longer finds them.
    std::erase_if(awake_, [](const Component* component) { return component->object().doomed_; });
    for (Component* component : told) component->Guarded([&] { component->OnDestroy(); });
    anyDoomed_ |= !told.empty();  // They may have put something under a doomed object.
  }

  for (auto* list : {&unstarted_, &updating_, &updatingLate_}) {
    std::erase_if(*list, [](const Component* component) { return component->object().doomed_; });
  }
  for (const auto& object : objects_) {
    if (!object->doomed_) continue;
    // Unlinking comes before any object is freed, while a doomed parent can still be reached.
    std::erase(object->Siblings(), object.get());
    object->Expire();
    for (const auto& component : object->components_) component->Expire();
  }
  // Routines hold references into their components, so they go first.
  Scheduler::Get().DropOrphans();
  std::erase_if(objects_, [](const auto& object) { return object->doomed_; });
}

void World::Clear() {
  // `Destroy` must leave `roots_` as it is, since this loop is walking it.
  for (Object* root : roots_) root->Destroy();
  RemoveDestroyed();
}

}  // namespace tarnwick
