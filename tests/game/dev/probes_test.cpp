/*
 * Runs small helper components in spawned scenes and checks their effect after a fixed number of
 * frames or seconds. Scenes are written as text, and a child is reached by its name path.
 */
#include "engine/scene/physics.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using ProbesTest = EngineTest;

TEST_F(ProbesTest, TestListsThePuppetsUnderIt) {
  Spawn("{Test: {}, children: {doll: {Puppet: {skin: girl}}}}");
  Frames(1);
  EXPECT_TRUE(logged.Warning("doll\n    "));
}

TEST_F(ProbesTest, TheSpaceKeySlidesTheChildHome) {
  Object& top = Spawn(R"({TestDoMove: {chil: dot, posEnd: end, zAngle: 30},
                          children: {dot: {at: [1, 0]}, end: {at: [5, 0]}}})");
  Input::Get().SetKey(Input::Key::Space, true);
  Frames(1);
  // One frame after the key goes down the child is already near the end mark at x = 5; two seconds
  // later it is back at its own x = 1.
  EXPECT_GT(top.Find("dot")->localPosition.x, 4.5);
  Pass(2);
  EXPECT_FLOAT_EQ(top.Find("dot")->localPosition.x, 1);
  EXPECT_NEAR(top.localRotation, 60, 1);
}

TEST_F(ProbesTest, TheTrialListShowsFiveCells) {
  Assets::Get().Provide("prefabs/cell", "{UI.CellView: label, children: {label: {Text: level}}}");
  Object& canvas = Spawn(R"({Canvas: {}, UIDragObject: [list, cell],
    children: {list: {size: [1000, 144], RecyclingList: cells, children: {cells: {}}}}})");
  Frames(1);
  EXPECT_EQ(canvas.Find("list.cells")->children().size(), 5u);
  // Indices start at 0, so the fifth cell is number 4.
  EXPECT_EQ(Ref(canvas.Find("list.cells.Cell 4.label"))->Get<Text>()->Content(),
            "Cell Data Index 4");
}

TEST_F(ProbesTest, CheckCollisionKeepsOverlapsComingWithoutTheEngine) {
  struct Counter : Component {
    void OnTriggerStay(Object&) override { ++steps; }
    int steps = 0;
  };
  // With the engine's own simulation off, five frames bring no overlap calls. The same five frames
  // bring exactly five once CheckCollision is spawned, so it must step once a frame.
  Physics::Get().autoSimulation = false;
  Object& room = Spawn("children: {a: {Collider: {size: 1}}, b: {Collider: {size: 1}}}");
  const Counter& counter = room.Find("a")->Add<Counter>();
  Frames(5);
  EXPECT_EQ(counter.steps, 0);
  Spawn("CheckCollision: {}");
  Frames(5);
  EXPECT_EQ(counter.steps, 5);
}

}  // namespace
}  // namespace tarnwick
