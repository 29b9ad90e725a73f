/*
 * Runs loads as a list of small functions that `Step` polls until each answers true. `Begin` sends
 * the reading to a worker and queues `Advance`, which builds the objects, waits for their pictures
 * and for permission, then shows them. The `Loading` is shared by the caller, the queue and
 * `scenes_`, so `Release` can call off a load by marking it done.
 */
#include "engine/scene/scenes.h"

#include "base/log.h"
#include "engine/content/assets.h"
#include "engine/content/loader.h"
#include "engine/core/jobs.h"
#include "engine/draw/picture.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

void DestroyAllBut(const Object& scene) {
  for (Object* root : World::Get().roots()) {
    // `Destroy` only marks objects, so the list of roots does not change under this loop.
    if (root != &scene && !root->persistent) root->Destroy();
  }
  // At once, so that the new scene never finds the old one's objects or shares a frame with them.
  World::Get().RemoveDestroyed();
}

/// One stage of a load; true when there is nothing left to do.
bool Advance(Loading& loading, const std::string& address, Scenes::Mode mode) {
  // Also the way out for a load that `Release` has abandoned.
  if (loading.isDone) return true;
  if (loading.progress == 0) {
    try {
      // The root is named after the last part of the address, "scenes/intro" giving "intro";
      // without a slash, `npos + 1` wraps to 0 and the whole address is used.
      loading.root =
          &Build(Assets::Get().Document(address), address.substr(address.rfind('/') + 1));
    } catch (const std::exception& error) {
      log::Error("{}", error.what());
    }
    // Set even after a failure, because a progress of 0 is what lets the build run, and it must
    // run only once.
    loading.progress = Loading::kReady / 2;
    if (Jobs::Get().IsLoading()) return false;  // Its pictures are being rasterised.
  }
  loading.progress = Loading::kReady;
  // A failed load has nothing to hold back, so it finishes without waiting for permission.
  if (loading.root && !loading.allowActivation) return false;

  // Marked done before the objects wake, so that code running in `Awake` already sees the load as
  // complete.
  loading.progress = 1;
  loading.isDone = true;
  if (!loading.root) return true;
  if (mode == Scenes::Mode::Single) DestroyAllBut(*loading.root);
  loading.root->SetActive(true);
  return true;
}

}  // namespace

std::shared_ptr<Loading> Scenes::Begin(const std::string& address, Mode mode) {
  auto loading = std::make_shared<Loading>();
  Jobs::Get().Submit([address] { Prefetch(address); }, [] {});
  pending_.emplace_back([=] { return Advance(*loading, address, mode); });
  return loading;
}

std::shared_ptr<Loading> Scenes::Load(const std::string& name, Mode mode) {
  // An additive reload replaces the earlier copy of the scene instead of adding a second one.
  if (mode == Mode::Additive) Unload(name);
  return scenes_[name] = Begin("scenes/" + name, mode);
}

void Scenes::ReadAhead(const std::string& name) {
  Jobs::Get().Submit([name] { Prefetch("scenes/" + name); }, [] {});
}

void Scenes::Unload(const std::string& name) {
  if (auto scene = scenes_.extract(name)) Release(scene.mapped());
}

bool Scenes::IsLoaded(const std::string& name) const {
  const auto scene = scenes_.find(name);
  // The root is checked too, because an entry stays in the map when its load failed or a later
  // single scene destroyed its objects.
  return scene != scenes_.end() && scene->second->isDone && scene->second->root;
}

std::shared_ptr<Loading> Scenes::Instantiate(const std::string& address) {
  return Begin(address, Mode::Additive);
}

void Scenes::Release(const std::shared_ptr<Loading>& loading) {
  if (!loading) return;
  if (loading->root) loading->root->Destroy();
  loading->root = nullptr;
  loading->isDone = true;
}

void Scenes::LoadPicture(Component& owner, const std::string& address,
                         std::function<void(Asset<Picture>)> done) {
  Asset<Picture> picture;
  try {
    picture = Assets::Get().Load<Picture>(address);
  } catch (const ContentError& error) {
    log::Warning("{}", error.what());
  }
  // The callback is queued even when the picture failed to load, and then receives null.
  pending_.emplace_back([owner = Ref(&owner), picture, done = std::move(done)] {
    if (owner) owner->Guarded([&] { done(picture); });
    return true;
  });
}

void Scenes::Step() {
  if (Jobs::Get().IsLoading()) return;
  // Only those asked for before this step: a completion may ask for more.
  auto it = pending_.begin();
  // A list keeps `it` valid while callbacks append. With two pending, `left` counts 2, 1, and a
  // third added meanwhile waits for the next step.
  for (size_t left = pending_.size(); left > 0; --left) it = (*it)() ? pending_.erase(it) : ++it;
}

}  // namespace tarnwick
