/*
 * Turns a content document into objects: each description is first laid over its prefabs as plain
 * values, and a Builder then makes objects and components from the merged result. Builder notes
 * components and spots while it walks the tree and reads component fields only after the walk.
 * Prefetch walks the same merged tree but makes no objects; it hands component fields to the
 * registry to read ahead. Both walks keep to the same limits on depth and number of objects.
 */
#include "engine/content/loader.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/content/fields.h"
#include "engine/content/files_used.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

constexpr int kDeepest = 24;
constexpr int kMostObjects = 5000;

/// The description with everything it takes from its prefab, and that prefab from its own.
Yaml WithPrefab(const Yaml& description, int depth) {
  // Prefab links and child levels add up in one depth, since Fill passes its own in. Depth 24
  // still passes and 25 fails, which ends a prefab that names itself.
  if (depth > kDeepest) description.Fail("nested too deeply; does a prefab contain itself?");
  const Yaml* prefab = description.Find("prefab");
  if (!prefab) return description;
  const std::string address = "prefabs/" + prefab->Text();
  Yaml base;
  try {
    base = Assets::Get().Document(address);
  } catch (const ContentError& error) {
    // Blames the line that named the prefab and keeps the first message inside the new one.
    prefab->Fail(error.what());
  }
  return description.Over(WithPrefab(base, depth + 1));
}

bool NamesClass(const std::string& key) {
  // isupper is undefined for negative values, which the bytes of non-ASCII text are where char is
  // signed.
  return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

void PrefetchTree(const Yaml& description, int depth, int& budget) {
  const Yaml whole = WithPrefab(description, depth);
  for (const auto& [key, fields] : whole.Entries()) {
    if (NamesClass(key.Text())) registry::Prefetch(key.Text(), fields);
  }
  const Yaml* children = whole.Find("children");
  if (!children) return;
  for (const auto& child : children->Entries()) {
    // One counter serves the whole walk. Starting at 5000, it lets 4999 children through, which
    // with the root makes the 5000 that Fill accepts.
    if (--budget > 0) PrefetchTree(child.value, depth + 1, budget);
  }
}

/// "name: ~" takes away a component or a child that the prefab has.
bool IsTakenAway(const Yaml::Entry& entry) {
  // Over marks a null as an erasure only where there was something below to erase. A blank key
  // that met nothing is still a plain null, and an error here.
  if (entry.value.IsNull() && !entry.value.IsErasure()) {
    entry.key.Fail(fmt::format("expected fields or {{}} after '{}'", entry.key.Text()));
  }
  return entry.value.IsErasure();
}

/// Makes every object first and reads the components' fields afterwards, so that a field can name
/// an object written further down.
class Builder {
 public:
  explicit Builder(Object& root) : root_(root) {}

  void Build(const Yaml& document) {
    Fill(root_, document, false, 0);
    root_.SetActive(false);
    // The owner's matrix needs the placements that Fill has read by now. The spots are in place
    // before a component reads its fields.
    for (const auto& [owner, spots] : spots_) PlaceSpots(*owner, spots);
    for (Component* component : components_) {
      Fields fields(component->source(), &component->object());
      component->Declare(fields);
      fields.Finish();
    }
    // A loop of its own, so that a Check that looks at another component finds its fields already
    // read.
    for (Component* component : components_) component->Guarded([&] { component->Check(); });
  }

 private:
  void Fill(Object& object, const Yaml& description, bool depthFromHeight, int depth) {
    if (++objects_ > kMostObjects) description.Fail("too many objects");
    const Yaml whole = WithPrefab(description, depth);
    Fields f(whole);
    ReadPlacement(f, object, depthFromHeight);

    std::string prefab;
    bool active = true, byHeight = false;
    Yaml children, spots;
    f.Optional(FIELD(prefab));
    f.Optional("tag", object.tag);
    f.Optional(FIELD(active));
    f.Optional(FIELD(byHeight));
    f.Optional(FIELD(children));
    if (f.Optional(FIELD(spots))) spots_.emplace_back(&object, spots);
    if (!active) object.SetActive(false);

    for (const auto& entry : whole.Entries()) {
      if (!NamesClass(entry.key.Text())) continue;
      Yaml source;
      f.Optional(entry.key.Text(), source);
      if (IsTakenAway(entry)) continue;
      auto component = registry::Make(entry.key.Text());
      if (!component) entry.key.Fail(fmt::format("unknown class '{}'", entry.key.Text()));
      if (auto* used = NamesUsed::Find()) used->classes.emplace(entry.key.Text());
      components_.push_back(&object.Attach(std::move(component), source));
    }
    f.Finish();

    for (const auto& child : children.Entries()) {
      if (IsTakenAway(child)) continue;
      Fill(World::Get().Create(child.key.Text(), &object), child.value, byHeight, depth + 1);
    }
  }

  static void ReadPlacement(Fields& f, Object& object, bool depthFromHeight) {
    Vec2 at;
    f.Optional(FIELD(at));
    // Here depthFromHeight is the parent's byHeight: a child at [3, 2] gets z 2, unless its own
    // "z" replaces it.
    object.localPosition = {at, depthFromHeight ? at.y : 0};
    f.Optional("z", object.localPosition.z);
    f.Optional("scale", object.localScale);
    f.Optional("rotation", object.localRotation);
    f.Optional("size", object.size);
    bool flip = false;
    f.Optional(FIELD(flip));
    // Must follow the reading of "scale", which would overwrite the sign. An x scale of 2 becomes
    // -2.
    if (flip) object.localScale.x *= -1;
  }

  /// Spots are written relative to their owner but live under the root, unscaled: whoever stands
  /// on one is not mirrored or hidden with the owner.
  void PlaceSpots(Object& owner, const Yaml& spots) {
    for (const auto& [name, at] : spots.Entries()) {
      Object& spot = World::Get().Create(owner.name + "." + name.Text(), &root_);
      spot.SetPosition({owner.Matrix() * Parse<Vec2>(at), 0});
      owner.AddSpot(name.Text(), spot);
    }
  }

  Object& root_;
  int objects_ = 0;
  std::vector<Component*> components_;
  std::vector<std::pair<Object*, Yaml>> spots_;
};

}  // namespace

Object& Build(const Yaml& document, const std::string& name) {
  Object& root = World::Get().Create(name);
  root.SetActive(false);
  try {
    Builder(root).Build(document);
  } catch (...) {
    // Children and spots were created below the root, so the half-built tree goes with it.
    root.Destroy();
    throw;
  }
  return root;
}

Object& Instantiate(const std::string& address, Object* parent) {
  // "prefabs/Dog" gives the name "Dog". Without a slash, rfind gives npos, npos + 1 wraps to 0,
  // and the whole address is the name.
  Object& object = Build(Assets::Get().Document(address), address.substr(address.rfind('/') + 1));
  // The parent is set before the object is shown, so components first run in their final place.
  object.SetParent(parent, Keep::LocalPlace);
  object.SetActive(true);
  return object;
}

void Prefetch(const std::string& address) {
  try {
    int budget = kMostObjects;
    PrefetchTree(Assets::Get().Document(address), 0, budget);
  } catch (const ContentError&) {
    // Build meets the same error, on the thread that can act on it.
  }
}

}  // namespace tarnwick
