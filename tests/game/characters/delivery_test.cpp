/*
 * Tests a delivery that is set off by giving a poster to a hungry boy. Both tests build the same
 * room with Kitchen, which has to come before the script. The poster decides the course: noodles
 * bring a box that can be sent away again, pizza leads to the losing case.
 */
#include "support/room_test.h"

namespace tarnwick {

class DeliveryTest : public RoomTest {
 protected:
  void Kitchen() {
    // The box starts inactive, so it is seen only once the delivery has put it down.
    Room(R"(
      van: {at: [9, 0]},
      box: {prefab: BoxShip, at: [2, 2], active: false,
        BoxShip: {list_StatusWithCases: [[Idle, Test, GiveToy]]}},
      boy: {prefab: NobelBoy, at: [-2, 1], NobelBoy: {statusCur: Sit_HungryThinking, list_StatusWithCases: [
        [Sit_HungryThinking, PosterNoodle, None], [Sit_HungryThinking, PosterPizza, GiveToy]]}},
      it: {prefab: ShipperJustin, ShipperJustin: {posStart: van, objBoxShip: box, iDListStepFail: L2,
        listPos: [[Move_Shipper, S3], [Give_Pizza, S3], [Move_GetBox, S6],
                  [Move_HoldEmptyBox, S5], [Move_HoldBoxHasTest, S5]]}})");
  }
};

TEST_F(DeliveryTest, NoodlesLeaveABoxThatIsFetchedWithTheTest) {
  Kitchen();
  // Input is blocked while the courier is on his way and free once he is back at 9 0. Giving the
  // test to the box calls him a second time, and he takes the box along.
  Play(
      "it at 9 0; drop PosterNoodle boy; wait 0.2; blocked; post ShipperComeback; wait 2;"
      "it is Give_Noodle; it at 3 -2; box hidden; wait 1; box shown; boy is Sit_EatNoodle; wait 2;"
      "it is None; it at 9 0; free;"
      "drop Test box; it is Move_GetBox; wait 2.2; box hidden; blocked; wait 2; it at 9 0; free");
}

TEST_F(DeliveryTest, PizzaStartsTheLosingSearch) {
  Kitchen();
  Play("drop PosterPizza boy; wait 2.2; it is Puton_Pizza; case L2; boy is Sit_EatPizza");
}

}  // namespace tarnwick
