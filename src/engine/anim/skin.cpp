/*
 * Builds skins from the puppets/skins and puppets/builds documents and the pictures under art/.
 * `Load` takes build, scale and face set from the skin's own entry, but looks for each body part
 * in the skin's folder and then in those of its bases, so a skin with a base need only hold the
 * pictures that differ. Faces are kept by bare file name, the key that `Face` looks up.
 */
#include "engine/anim/skin.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace tarnwick {
namespace {

struct Entry {
  void Declare(Fields& f) {
    f.Required(FIELD(build));
    f.Optional(FIELD(faces));
    f.Optional(FIELD(scale));
    f.Optional(FIELD(base));
    // Comes after the fields are read, so it judges the file's value, or the default of 1 if none
    // was given.
    if (scale <= 0) f.source().Fail("expected a scale above 0");
  }

  Yaml build;
  std::string faces, base;
  float scale = 1;
};

Entry EntryOf(const std::string& name) {
  // Kept in a local because `entry` points into it until `Parse` is done.
  const Yaml skins = Assets::Get().Document("puppets/skins");
  const Yaml* entry = skins.Find(name);
  if (!entry) throw ContentError("there is no skin '" + name + "' in puppets/skins.yaml");
  return Parse<Entry>(*entry);
}

bool Exists(const std::string& picture) {
  return Assets::Get().Locate("art/" + picture + ".svg").has_value();
}

/// The skin's own folder, then those of its bases.
std::vector<std::string> FoldersOf(std::string name) {
  std::vector<std::string> folders;
  // Only folders are inherited this way: a base's build, scale and faces are not passed on.
  for (; !name.empty(); name = EntryOf(name).base) {
    const std::string folder = "skins/" + name + "/";
    // Without this a ring of bases would loop for ever. If a has base b and b has base a, the
    // third round meets skins/a/ again and throws.
    if (std::ranges::count(folders, folder) > 0)
      throw ContentError("the skin '" + name + "' is its own base");
    folders.push_back(folder);
  }
  return folders;
}

}  // namespace

void Physique::Declare(Fields& f) {
  f.Required(FIELD(neck));
  f.Required("near_shoulder", shoulder[kNear]);
  f.Required("far_shoulder", shoulder[kFar]);
  f.Required("near_hip", hip[kNear]);
  f.Required("far_hip", hip[kFar]);
  f.Required(FIELD(elbow));
  f.Required(FIELD(grip));
  f.Required(FIELD(knee));
  f.Required(FIELD(heel));
  f.Required(FIELD(toe));
  f.Required("knee_radius", kneeRadius);
}

Asset<Skin> Skin::Load(const std::string& name) {
  Assets& assets = Assets::Get();
  const Entry entry = EntryOf(name);
  const Yaml builds = assets.Document("puppets/builds");
  const Yaml* build = builds.Find(entry.build.Text());
  if (!build) entry.build.Fail("there is no such build in puppets/builds.yaml");

  const std::vector<std::string> folders = FoldersOf(name);
  const auto folderOf = [&](const std::string& part) {
    const auto found = std::ranges::find_if(folders, [&](auto& at) { return Exists(at + part); });
    // A part that no folder has is given the skin's own folder, so that is the path then loaded or
    // tested.
    return found == folders.end() ? folders.front() : *found;
  };
  const auto load = [&](const char* part) { return assets.Load<Picture>(folderOf(part) + part); };

  auto skin = std::make_shared<Skin>();
  skin->physique = Parse<Physique>(*build);
  skin->scale = entry.scale;
  skin->hairBack = load("hair_back");
  skin->head = load("head");
  skin->hairFront = load("hair_front");
  skin->torso = load("torso");
  // A base's skirt must not come back when a costume that has none sits down.
  const std::string lap = folderOf("torso") + "torso_lap";
  // The lap is looked for only beside the torso that was chosen. If the torso is the skin's own
  // and only the base has a lap, the skin's own torso serves for both.
  skin->torsoLap = Exists(lap) ? assets.Load<Picture>(lap) : skin->torso;
  skin->upperArm = load("upper_arm");
  skin->forearms = {load("forearm"), load("forearm_grip"), load("forearm_point")};
  skin->thigh = load("thigh");
  skin->shin = load("shin");
  if (entry.faces.empty()) return skin;

  const std::string faces = "faces/" + entry.faces + "/";
  for (const std::string& file : assets.List("art/" + faces, ".svg")) {
    // `List` gives addresses from the content root without the extension: art/faces/plain/smile
    // becomes the key smile.
    const std::string face = file.substr(file.rfind('/') + 1);
    skin->faces[face] = assets.Load<Picture>(faces + face);
  }
  if (skin->faces.empty()) entry.build.Fail("there are no pictures in art/" + faces);
  return skin;
}

void Skin::CheckFace(const Yaml& name) {
  // The sets are spelled out here and not gathered from the skins, so a new face set is checked
  // only once it is added.
  for (const char* set : {"faces/girl/", "faces/mother/", "faces/plain/"}) {
    if (!Exists(set + name.Text()))
      name.Fail("there is no face '" + name.Text() + "' in art/" + set);
  }
}

// Also null for a name the set lacks. The picture belongs to the skin, so the pointer must not
// outlive it.
const Picture* Skin::Face(std::string_view name) const {
  const auto found = faces.find(name);
  return found == faces.end() ? nullptr : found->second.get();
}

}  // namespace tarnwick
