/*
 * Plays places with a lid or pane that must be open before the test goes in or comes out.
 */
#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, DeskAndBackpackOpenOnlyForTheirOwnKindOfSearch) {
  // The desk ignores a crouching search and opens to a standing one; the backpack does the
  // opposite.
  PlayAll({
      {"it: {prefab: Desk, Desk: {eventIDPush: None, iDListStep: L2}}",
       "refuses Bone it; drop Test it; it is Open; it.test shown; case L2; blocked; wait 1;"
       "it is CloseHasTest; touch FindSit it; it is CloseHasTest; touch FindStand it; it is Open"},
      {"it: {prefab: Balo, Balo: {statusCur: CloseHasTest}}",
       "touch FindStand it; it is CloseHasTest; touch FindSit it; it is Open"},
  });
}

TEST_F(RoomTest, WindowTakesTheTestOnlyWhenOpen) {
  Room("it: {prefab: Window, Window: {statusCur: CloseHasBlindsHasBoySad}}");
  // Taps do nothing while the sad boy is there; after the event one tap shuts the blinds and
  // another opens the window.
  Play(
      "tap it; it is CloseHasBlindsHasBoySad; post GreenBoySitEatHumburger; tap it; it is Close;"
      "refuses Test it; heard Test_miss; tap it; it is Open; drop Test it; girl is ThrowTest");
}

}  // namespace tarnwick
