/*
 * Plays doors and water props, mixing scripts with direct checks on posted events and collider
 * bounds. Several outcomes hinge on what happened before the tap: an event already posted or a
 * hose already turned changes the case that follows.
 */
#include "engine/scene/collider.h"
#include "game/core/event_dispatcher.h"
#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, DoorsOpenOnce) {
  const std::string gate = "it: {prefab: DoorGarden, DoorGarden: {listAction: [[Supprise, L2]]}}";
  // MamaMakeup counts twice for the main door. Before it a tap leaves CloseHasMama alone; posted
  // again while the door is open, it makes the next tap end in CloseHasBlinds instead of a plain
  // Close.
  PlayAll({
      {"it: {prefab: MainDoor, MainDoor: {statusCur: CloseHasMama}}",
       "tap it; it is CloseHasMama; post MamaMakeup; tap it; it is Close; tap it; it is Open;"
       "post MamaMakeup; tap it; it is CloseHasBlinds"},
      {"it: {prefab: NewMainDoor}", "tap it; it is Open; it.sock shown; it.poster shown"},
      {gate, "tap it; it is Open; case L2; blocked"},
  });

  Room(gate);
  // Posted ahead of the tap, this turns the opening into BoxHasCat with case L1. Without it the
  // same gate follows its listAction row and gives L2.
  PostEvent(EventID::RingBellWhenHasCat, IDListStep::L1);
  Play("free; tap it; it is BoxHasCat; case L1");
}

TEST_F(RoomTest, HoseSpraysWhereItIsAimed) {
  const std::string garden = R"(hose: {prefab: WaterHose, at: [0, -3]}, it: {prefab: WaterTap,
      WaterTap: {waterHose: hose, listAction: [[Supprise, L2]], listAction2: [MoveAction]}})";
  // Looks the hose up afresh at each call, because Room is called again between checks. The bounds
  // are read after a short wait once the tap is on.
  const auto spray = [] { return Pilot::Find("hose").Get<Collider>()->Bounds(); };

  Room(garden);
  EXPECT_FALSE(spray().Contains({-4, -3}));
  Play("tap it; hose is Leak_Left; case L2; wait 0.1");
  EXPECT_TRUE(spray().Contains({-4, -3}));
  // The left-hand spray must not count as water delivered. Tapping the hose first, as below, turns
  // it right, and that is the way round that posts HasWater.
  EXPECT_EQ(std::ranges::count(posted, EventID::HasWater), 0);

  Room(garden);
  Play("tap hose; tap it; hose is Leak_Right; posted HasWater; case None; wait 0.1");
  EXPECT_TRUE(spray().Contains({4, -3}));
}

TEST_F(RoomTest, BathAndItsTapRunTogether) {
  const std::string bath = "tub: {prefab: Bathtup}, spout: {prefab: TapWater, at: [3, 0]}";
  // Either prop may be tapped and the other follows. Baba still walks right after the tap; his
  // jump shows up within 1.05 seconds.
  PlayAll({
      {bath, "tap tub; tub is HasWater; spout is Water"},
      {bath + ", baba: {prefab: Baba, at: [-3, -3], Baba: {statusCur: WalkTired,"
              "listCase: [[L1, Win, None, [S5]]], listPos: [[JumptoBath, S3], [TakeaBath, S4]]}}",
       "tap spout; tub is HasWater; baba is WalkTired; wait 1.05; baba is JumptoBath"},
  });
}

TEST_F(RoomTest, WaterPropsHandOverTheirItems) {
  // Filling swaps the item: BigPot is gone and BigPotHasWater is taken in its place.
  PlayAll({
      {"it: {prefab: WaterTap, WaterTap: {statusCur: IdleHasListAction,"
       "list_StatusWithCases: [[IdleHasListAction, BigPot]]}}",
       "drop BigPot it; take; has BigPotHasWater; lacks BigPot; tap it; it is SplashWater"},
      {"it: {prefab: WaterBucket}", "tap it; tap it.soap; take; has Soap"},
      {"it: {prefab: Basket, Basket: {statusCur: IdleWithClothes}}",
       "tap it; take; has ClothesPapa; refuses Test it"},
  });
}

}  // namespace tarnwick
