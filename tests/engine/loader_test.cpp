/*
 * Checks how YAML becomes objects: the messages for faulty content, the layering of prefabs, the
 * release of assets and the placing of spots. Provide puts a document into Assets under a name,
 * with no file behind it, and staged or spawned text can then refer to it. The fault cases go
 * through Spawn, which throws a ContentError that names the file and the line.
 */
#include "engine/content/files_used.h"
#include "engine/draw/sprite.h"
#include "probe.h"

namespace tarnwick {
namespace {

using LoaderTest = ProbeTest;

/// A few lines whose aliases expand to billions of values.
std::string AliasBomb() {
  std::string text = "k0: &k0 [x, x]\n";
  // Each line doubles the one before: k0 stands for 2 values, k1 for 4 and k39 for 2 to the power
  // of 40.
  for (int i = 1; i < 40; ++i) text += fmt::format("k{0}: &k{0} [*k{1}, *k{1}]\n", i, i - 1);
  return text;
}

// A list of so many zeros on one line. YAML allows the comma left before the closing bracket.
std::string FlatList(int values) {
  std::string text = "z: [";
  for (int i = 0; i < values; ++i) text += "0,";
  return text + "]";
}

TEST_F(LoaderTest, FaultsNameTheFileTheLineAndWhatWasExpected) {
  Assets& assets = Assets::Get();
  // These faults lie in documents that the cases below refer to, and the message has to name that
  // document and not the text that led to it.
  assets.Provide("prefabs/loop", "children: {again: {prefab: loop}}");
  assets.Provide("prefabs/faulty", "tag: x\nz: near");
  assets.Provide("animators/twice", "A: {when: {act: 1}}\nB: {when: {act: 1}}");
  assets.Provide("animators/astray", "A: {next: B}");
  // Each pair holds the text to spawn and a part of the message it has to cause. Many put the
  // fault on a later line, so that a line number fixed at 1 would fail.
  const std::pair<std::string, std::string> cases[] = {
      {"tag: x\nat: [1, 2", "spawned.yaml:2: did not find expected ',' or ']'"},
      {"z: 1\nz: 2", "spawned.yaml:2: duplicate key 'z'"},
      {"z: 1\nat: [1, 2]\ntag: \xff", "spawned.yaml:3: invalid leading UTF-8 octet"},
      {"z: 1\nplace: 2", "spawned.yaml:2: unknown key 'place'; expected one of at, z,"},
      {"z: 1\nNobody: {}", "spawned.yaml:2: unknown class 'Nobody'"},
      {"Probe:\nz: 1", "spawned.yaml:1: expected fields or {} after 'Probe'"},
      {"Probe:\n  lief: true", "spawned.yaml:2: unknown key 'lief'"},
      {"- 1", "spawned.yaml:1: expected keys with values"},
      {"at: [1, 2, 3]", "spawned.yaml:1: expected [x, y]"},
      {"z: nan", "spawned.yaml:1: expected a number, found 'nan'"},
      {"active: maybe", "spawned.yaml:1: expected true or false"},
      {"Sprite: {order: 99999999999}", "spawned.yaml:1: expected a whole number"},
      {"Sprite: {layer: Attic}", "spawned.yaml:1: expected one of Background, Floor"},
      {"Sprite: {color: red}", "spawned.yaml:1: expected a colour"},
      {"Sprite: nowhere", "spawned.yaml:1: there is no picture art/nowhere.svg"},
      {"Sprite: ../art/ui/cell", "spawned.yaml:1: there is no picture"},
      {"AudioSource: hush", "spawned.yaml:1: there is no sound audio/hush.ogg"},
      {"Text: unsaid", "spawned.yaml:1: there is no text 'unsaid'"},
      {"Probe: {other: ghost}", "spawned.yaml:1: there is no object 'ghost'"},
      {"Probe: {other: b}\nchildren: {b: {}}", "spawned.yaml:1: 'b' has no Probe"},
      {"Button: self.Ping", "spawned.yaml:1: expected object.Method"},
      {"prefab: absent", "spawned.yaml:1: prefabs/absent.yaml is missing"},
      {"prefab: faulty", "prefabs/faulty.yaml:2: expected a number"},
      {"prefab: loop", "prefabs/loop.yaml:1: nested too deeply"},
      {"Animator: twice", "animators/twice.yaml:2: act = 1 already leads to A"},
      {"Animator: astray", "animators/astray.yaml:1: there is no state 'B'"},
      {"at: &a [*a]", "spawned.yaml:1: no value before this is named &a"},
      {AliasBomb(), "more than 200000 values, counting what each alias stands for"},
      {FlatList(200'001), "spawned.yaml:1: more than 200000 values"},
      {"z: " + std::string(70, '[') + std::string(70, ']'),
       "spawned.yaml:1: nested more than 64 deep"},
      {std::string(100'000, '['), "spawned.yaml:1: "},
  };
  for (const auto& [yaml, expected] : cases) {
    // Stays in place if the text is accepted, so the comparison fails with a readable message.
    std::string message = "no error";
    try {
      Spawn(yaml);
    } catch (const ContentError& error) {
      message = error.what();
    }
    EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, message);
    // Destroyed objects go at the end of a frame, so one has to pass before looking for remains of
    // a half-built object.
    Frames(1);
    EXPECT_TRUE(World::Get().roots().empty()) << "left behind by: " << expected;
  }
}

TEST_F(LoaderTest, AnObjectOverridesItsPrefabKeyByKey) {
  Assets::Get().Provide("prefabs/base", R"(
    tag: Base
    Sprite: {picture: ui/cell, order: 3}
    Probe: {}
    children: {lid: {at: [0, 1], z: 2}, label: {}})");
  // The short form of Sprite names only the picture, so the order of 3 from the base remains.
  Assets::Get().Provide("prefabs/derived", "{prefab: base, Sprite: ui/ribbon_teal}");
  // A key given as ~ takes away what the prefab has; other keys are merged one by one. The lid
  // thus keeps its place of (0, 1) and gets a z of 5.
  Stage(R"(plain: {prefab: derived},
           own: {prefab: derived, Sprite: {picture: ui/wide_leaf}, Probe: ~,
                 children: {lid: {z: 5}, label: ~, extra: {}}})");

  EXPECT_EQ(The<Sprite>("plain").picture->address, "ui/ribbon_teal");
  EXPECT_EQ(The<Sprite>("own").picture->address, "ui/wide_leaf");
  EXPECT_EQ(The<Sprite>("own").order, 3);
  EXPECT_EQ(At("own").tag, "Base");
  EXPECT_EQ(At("own.lid").localPosition, Vec3(0, 1, 5));
  EXPECT_TRUE(At("plain").Get<Probe>() && root->Find("plain.label") && root->Find("own.extra"));
  EXPECT_FALSE(At("own").Get<Probe>() || root->Find("own.label"));
}

TEST_F(LoaderTest, ReleasingAllUnusedFreesAtOnceWhatNothingHolds) {
  Assets& assets = Assets::Get();
  assets.Provide("prefabs/given", "tag: given");
  const Asset<Picture> held = assets.Load<Picture>("ui/cell");
  // A weak pointer watches the picture without keeping it alive.
  const std::weak_ptr<const Picture> unheld = assets.Load<Picture>("ui/wide_leaf");
  assets.Document("prefabs/ui/round_button");
  // Notes the files read from here on. It is emptied after the release, so the one path counted
  // below comes from reading the document again.
  FilesUsed files;

  assets.ReleaseAllUnused();
  EXPECT_EQ(assets.Load<Picture>("ui/cell"), held);
  EXPECT_TRUE(unheld.expired());
  files.paths.clear();
  assets.Document("prefabs/ui/round_button");
  EXPECT_EQ(files.paths.size(), 1) << "a document that was let go is read again";
  EXPECT_EQ(assets.Document("prefabs/given").Find("tag")->Text(), "given")
      << "one that was provided has no file to come back from";
}

TEST_F(LoaderTest, SpotsFollowTheirOwnersPlaceButNotItsScaleOrHiding) {
  Stage("desk: {at: [2, 1], scale: 2, flip: true, active: false, spots: {stand: [1, 0]}}");
  const Object& spot = At("desk.stand");
  // The scale and the mirroring of the desk do count for where the spot lies: 2 - 2 * 1 = 0. They
  // do not reach the spot's own axes, and hiding the desk does not hide the spot.
  EXPECT_EQ(spot.Position(), Vec3(0, 1, 0));
  EXPECT_EQ(spot.Matrix().x, (Vec2{1, 0}));
  EXPECT_TRUE(spot.IsShown());
}

}  // namespace
}  // namespace tarnwick
