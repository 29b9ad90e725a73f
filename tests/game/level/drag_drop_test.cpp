/*
 * Drives the dragging of bar items with a simulated pointer and checks what the target, the girl
 * and the bar do at release. World positions go through Camera::WorldToScreen because the input
 * works in screen coordinates. Hold builds a fresh room and stops with the item ready over a tank,
 * so a test can change something before it lets go. The last test works on the bar's layout
 * arithmetic alone.
 */
#include "game/level/drag_drop.h"

#include "engine/draw/camera.h"
#include "engine/ui/image.h"
#include "game/level/object_event_next.h"
#include "game/player/player_controller.h"
#include "support/room_test.h"

namespace tarnwick {
namespace {

class DragDropTest : public RoomTest {
 protected:
  /// Holds the test over a tank that would take it.
  void Hold() {
    Room(R"(tank: {prefab: Aquarium, at: [1, 0],
                   Aquarium: {list_StatusWithCases: [[Idle, Test, MoveToHide, L2]]}})");
    Input::Get().Press(Camera::WorldToScreen() * Icon().Position().xy());
    Input::Get().Move(Camera::WorldToScreen() * Vec2{1, 1});
    pilot.Pass(0.2);
    ASSERT_TRUE(Icon().Get<ObjectEventNext>()->Ready());
  }
  void Release() {
    Input::Get().Release(Camera::WorldToScreen() * Vec2{1, 1});
    pilot.Frames(2);
  }
  // An untaken item leaves no trace: it stays in the bar, no case is chosen, and the icon returns
  // to the middle of its slot.
  void ExpectSpringBack() {
    Release();
    Play("has Test; heard Test_miss; case None; girl is FindPosHide");
    EXPECT_EQ(Icon().localPosition.xy(), Vec2{});
  }

  static Object& Icon(int slot = 0) { return Manager().listDragObjects.at(slot)->imgAva->object(); }
};

TEST_F(DragDropTest, ADropCarriesItsActionListToTheGirl) {
  Hold();
  // The tank's row still decides the pose and the case L2, while the list carried by the item
  // becomes the girl's current one.
  Icon().Get<ObjectEventNext>()->SetListAction({{.enumActionPlayer = EnumActionPlayer::Sleep}});
  Release();
  Play("lacks Test; case L2; tank is HasTest; girl is MoveToHide");
  EXPECT_EQ(Girl().listActionCur.at(0).enumActionPlayer, EnumActionPlayer::Sleep);
}

TEST_F(DragDropTest, AHeldItemSpringsBackWhenTheBlockerRisesOrTheLevelEnds) {
  Hold();
  Manager().NotTouchScreen();
  // Lowering the blocker again before the release does not revive the drag.
  Manager().UnlockTouchScreen();
  ExpectSpringBack();

  Hold();
  Manager().OpenFailGame();
  ExpectSpringBack();
}

TEST_F(DragDropTest, ATargetThatVanishesOrChangesUnderTheItemNoLongerTakesIt) {
  Hold();
  // The target was ready when the item came over it, so it has to be checked again at release.
  Pilot::Find("tank").SetActive(false);
  ExpectSpringBack();

  Hold();
  Interactive& tank = *Pilot::Find("tank").Get<Interactive>();
  // A tank that already shows another item does not take this one.
  tank.tagCur = EnumObject::SmallTest;
  tank.ShowTest();
  ExpectSpringBack();
}

TEST_F(DragDropTest, TheGirlNoLongerTakesTheMaskOnceSheIsBusy) {
  Room("");
  Manager().PopupPickup(EnumObject::HandsomeMask);
  pilot.TakeItems();
  const Vec2 girl = Camera::WorldToScreen() * (Girl().GetPosition().xy() + Vec2{0, 2});
  // The mask is in slot 1, since slot 0 holds the test.
  Input::Get().Press(Camera::WorldToScreen() * Icon(1).Position().xy());
  Input::Get().Move(girl);
  pilot.Pass(0.2);
  ASSERT_TRUE(Icon(1).Get<ObjectEventNext>()->Ready());
  // She was ready for the mask a moment ago, but in this pose she refuses it and it stays in the
  // bar.
  Girl().ChangeAnim(EnumActionPlayer::IdleNotTest);
  Input::Get().Release(girl);
  Play("wait 0.1; has HandsomeMask");
}

TEST_F(DragDropTest, SlotsCanBeSwappedByWhereAnIconIsLetGo) {
  Room("");
  for (int i = 0; i < 6; ++i) {
    Manager().PopupPickup(EnumObject::Bone);
    pilot.TakeItems();
  }
  DragDropContainer& bar = *Icon().GetInParents<DragDropContainer>();
  // The layout is switched off so that it does not move the icons placed by hand below.
  bar.grid->enabled = false;
  bar.grid->spacing = {10, 10};
  bar.object().size = {100, 452};
  EXPECT_EQ(bar.Rows(), 7) << "a bar narrower than a cell has one column";
  bar.object().size.x = 500;
  // Cells are 144 wide with gaps of 10, so 500 holds three columns and the seven icons need three
  // rows. Order 4 is row 1, column 1, with its centre at 72 + 154 = 226 both ways.
  EXPECT_EQ(bar.Rows(), 3);
  EXPECT_EQ(bar.TablePosition(4), (Vec2{226, -226}));

  Object &first = bar.GetObjectByOrder(0), &fifth = bar.GetObjectByOrder(4);
  // Table positions start at the top left corner and local ones at the centre of the bar, hence
  // the shift by half of 500 and half of 452.
  first.localPosition = {-250 + 72, 226 - 72, 0};
  first.localScale = {1, 1};
  const auto orderAt = [](Vec2 offset) {
    Icon().localPosition = {offset, 0};
    return Icon().Get<DragDrop>()->GetDragEndOrder();
  };
  EXPECT_EQ(orderAt({-900, 900}), 0);
  // Slots are 154 apart, so the border is at 77. An offset of 76 stays in column 0 and gives 1 * 3
  // + 0 = 3, while 77 reaches column 1 and gives 4. Drops far outside are held to the first or the
  // last icon.
  EXPECT_EQ(orderAt({76, -77}), 3);
  EXPECT_EQ(orderAt({77, -77}), 4);
  EXPECT_EQ(orderAt({900, -900}), 6);

  bar.ChangeObjectByOrder(0, 4);
  bar.ChangeObjectPosition(first, fifth, &Icon());
  pilot.Pass(0.3);
  EXPECT_EQ(bar.object().children()[0], &fifth);
  EXPECT_EQ(bar.object().children()[4], &first);
  EXPECT_NEAR(first.localPosition.x, 226 - 250, 1e-2);
}

}  // namespace
}  // namespace tarnwick
