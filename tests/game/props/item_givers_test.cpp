/*
 * Plays props that end up as items in the player's hands. Some vanish from the room when they do,
 * others stay and hand over what they made or held. The scripts check both sides, what the player
 * has and what the room still shows.
 */
#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, PropsThatBecomeAnItemLeaveTheRoom) {
  // Handing over can lag behind the drop: the suitcase is not yet held right after the test goes
  // in, but is a second later. A snake whose listAction is set leaves the room on a tap without
  // becoming an item.
  PlayAll({
      {"it: {prefab: HandsomePicture, HandsomePicture: {list_StatusWithCases: [[Idle, "
       "GreenScissors]]}}",
       "drop GreenScissors it; has HandsomeMask; it hidden"},
      {"it: {prefab: Snake, Snake: {list_StatusWithCases: [[Idle, Racket]]}}",
       "drop Racket it; has Snake; it hidden"},
      {"it: {prefab: Snake, Snake: {listAction: []}}",
       "tap it; it shown; wait 1; it hidden; lacks Snake"},
      {"it: {prefab: Vali, Vali: {list_StatusWithCases: [[DropWithPaper, Test]]}}",
       "tap it; it.paper shown; drop Test it; lacks Vali; wait 1; has Vali; it hidden"},
      {"it: {prefab: Letter, Letter: {list_StatusWithCases: [[NoGrandPa, Test]]}}",
       "refuses Test it; post FanWithBadSock; wait 1; drop Test it; has Letter; it hidden"},
      {"it: {prefab: Banana}", "tap it; has Banana; it hidden"},
  });
}

TEST_F(RoomTest, MachinesAndBoxesHandTheirItemsOver) {
  // The shredder works in stages, Test to SmallTest to SmallestTest, and each result must be taken
  // before it can be fed back.
  PlayAll({
      {"it: {prefab: Shredder, Shredder: {list_StatusWithCases: [[Idle, Test], [Idle, "
       "SmallTest]]}}",
       "drop Test it; wait 1; has SmallTest; take; drop SmallTest it; wait 1; has SmallestTest"},
      {"it: {prefab: Blender, Blender: {list_StatusWithCases: [[Idle, GoodApple]]}}",
       "drop GoodApple it; blocked; it is Swing; wait 1; has Orange; it is Idle; take; free"},
      {R"(it: {prefab: MetalBoxCockroach,
         MetalBox: {list_StatusWithCases: [[CloseHasCockRoach, KeyMiniCloset]]}})",
       "tap it; lacks Cockroach; drop KeyMiniCloset it; it.content shown; tap it; has Cockroach;"
       "it.content hidden; it is Open"},
      {"it: {prefab: ToyBox}",
       "tap it; it looks Open; tap it.teddy; has TeddyBear; it.trumpet shown"},
  });
}

}  // namespace tarnwick
