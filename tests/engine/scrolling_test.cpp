/*
 * Tests how a scroll area and a recycling list answer to drags and jumps. The fixture is itself
 * the delegate of the list, with 20 cells of 400 in a window that shows one at a time.
 */
#include "engine/draw/camera.h"
#include "engine/ui/recycling_list.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

class ScrollingTest : public EngineTest, public RecyclingList::Delegate {
 protected:
  int NumberOfCells() const override { return 20; }
  float CellSize() const override { return 400; }
  // Needs list to be set, so a test assigns it before it calls ReloadData.
  Object& ViewOfCell(int) override { return list->TakeView("cell"); }

  void Drag(Vec2 by) {
    Input::Get().Press(kScreenSize / 2);
    Input::Get().Release(kScreenSize / 2 + by);
    Frames(1);
  }

  RecyclingList* list = nullptr;
};

TEST_F(ScrollingTest, AnAreaMovesOnlyWhereItsContentOverflowsAndStopsAtTheEdges) {
  Object& canvas = Spawn(R"(
    Canvas: {}
    children:
      area: {size: 400, ScrollArea: sheet, children: {sheet: {size: [400, 1000]}}})");
  ScrollArea& area = *canvas.Find("area")->Get<ScrollArea>();
  // Content of 1000 in an area of 400 has 600 to spare, so it can move 300 either way from the
  // middle.
  area.SetNormalizedPosition({0, 1});
  EXPECT_EQ(area.content().localPosition.y, -300);

  // The content is exactly as wide as the area, so the 90 sideways have no effect.
  Drag({-90, -100});
  EXPECT_EQ(area.Offset(), (Vec2{0, 100}));
  // Only 500 of the way are left, so a drag of 900 stops at the edge.
  Drag({0, -900});
  EXPECT_EQ(area.content().localPosition.y, 300);
}

TEST_F(ScrollingTest, AListReusesItsViewsAndADragEndsAJump) {
  Assets::Get().Provide("prefabs/cell", "size: 400");
  Object& canvas = Spawn(R"(
    Canvas: {}
    children:
      list: {size: 400, RecyclingList: cells, children: {cells: {}}})");
  list = canvas.Find("list")->Get<RecyclingList>();
  list->delegate = this;
  list->ReloadData();

  int arrivals = 0;
  list->JumpTo(19, 0.5f, [&] { ++arrivals; });
  Pass(0.6);
  ASSERT_EQ(list->visible().size(), 1u);
  EXPECT_NEAR(list->visible().at(19)->Position().x, canvas.Position().x, 1e-3);
  // Two views have served the whole jump across the list.
  EXPECT_EQ(list->content().children().size(), 2u);

  list->JumpTo(0, 0.5f, [&] { ++arrivals; });
  // The drag breaks off the second jump, whose callback must not run, and pulls cell 18 into view
  // beside 19.
  Drag({100, 0});
  Pass(0.6);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(list->visible().begin()->first, 18);
}

}  // namespace
}  // namespace tarnwick
