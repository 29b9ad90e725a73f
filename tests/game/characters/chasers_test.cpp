/*
 * Tests how characters in a room react, by way of short scripts. A case pairs a room in YAML with
 * steps parted by semicolons, which act on the room, let time pass, or check a state, a place or
 * the outcome. PlayAll takes a list of such pairs, while Room and Play take the two halves one
 * after the other.
 */
#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, AProvokedChaserRunsHisDistanceTowardTheGirlAndSheLoses) {
  // The common ending of the rows: being reached by the chaser loses the game.
  const std::string lost = "; game is GameLose";
  // They all start at x 3 and run to the left, 8 units where the check says -5 and 10 where it
  // says -7. The waits cover both the angry pose and the run, and the first row passes through two
  // states of waking before it.
  PlayAll({
      {"it: {prefab: Mark, at: [3, 0]}",
       "tap it; it is Sit_Sleep; wait 1.1; it is Sit_Wakeup; wait 1.1; it is Run_Angry;"
       "heard maleAngry; wait 6; it at -5 0" +
           lost},
      {"it: {prefab: WexBoy, at: [3, 0]}",
       "post FanTurnRight; it is Sit_Angry; wait 7.2; it is Run_Angry; it at -5 0" + lost},
      {"it: {prefab: YogaBoy, at: [3, 0]}",
       "tap it; it is Surprise; wait 7.2; it is RunAngry; it at -5 0" + lost},
      {"it: {prefab: GreenBoy, at: [3, 0]}",
       "tap it; it is StandAngry; wait 7.2; it is RungAngry; it at -7 0" + lost},
      {"it: {prefab: Dornik, at: [3, 0], Dornik: {statusCur: Drink_Cola}}",
       "tap it; it is Drink_ColaSurprise; wait 5.2; it is Run_Angry; it at -7 0" + lost},
      {"it: {prefab: Friend_0, at: [3, 0], Friend_0: {list_StatusWithCases:"
       "  [[AngryNotBranchTree, None, Take_BranchTree, L2]]}}",
       "tap it; it is AngryNotBranchTree; case L2; blocked; wait 7.2; it at -5 0" + lost},
  });
}

TEST_F(RoomTest, AGiftCalmsAChaserForGood) {
  // In the first row the signal that provokes the same boy in the test above comes after the gift,
  // and he must stay calm. The other two rows tap the character after his gift to the same end.
  PlayAll({
      {"it: {prefab: WexBoy, WexBoy: {list_StatusWithCases: [[Sit_Idle, MiniFan, GiveToy]]}}",
       "drop MiniFan it; posted WexBoyFun; post FanTurnRight; it is Sit_FunWithMiniFan"},
      {"it: {prefab: GreenBoy, GreenBoy: {list_StatusWithCases: [[StandSad, Humburger, GiveToy]]}},"
       "window: {prefab: Window, at: [3, 3], Window: {statusCur: CloseHasBlindsHasBoySad}}",
       "drop Humburger it; wait 1.5; window is CloseHasBlinds; tap it; it is SitEatHumburger"},
      {"it: {prefab: Dornik, Dornik: {statusCur: Drink_Cola,"
       "  list_StatusWithCases: [[Drink_Cola, Fanta, GiveToy]]}}",
       "drop Fanta it; take; has CoLa; wait 1.5; tap it; it is Drink_Fanta"},
  });
}

TEST_F(RoomTest, TheHoseSoaksOnlyWhileItLeaks) {
  Room(R"(
    hose: {prefab: WaterHose, at: [2, 0]},
    tap: {prefab: WaterTap, at: [3, -3], WaterTap: {waterHose: hose}},
    one: {prefab: Boy_1, at: [1, 0]}, two: {prefab: Boy_2, at: [-1, 0]},
    man: {prefab: Man, at: [-2, 0], Man: {statusCur: Sit_Idle}})");
  // Nobody is wet before the tap is touched, however long that takes. Half a second after it the
  // man is soaked while the second boy still sits idle, and 0.7 later the boy's turn has come.
  Play(
      "wait 1.5; one is Sit_Idle; tap tap; wait 0.5; man is Wet_Angry; two is Sit_Idle; wait 0.7;"
      "two is Sit_Wet_Angry; wait 1; two is Run_Wet_Angry; wait 2; game is GameLose");
}

TEST_F(RoomTest, TheTwoBoysStickTogether) {
  // Only the second boy's state varies; the first one reads his magazine at the start of each row.
  const auto boys = [](const std::string& state) {
    return "one: {prefab: Boy_1, Boy_1: {statusCur: Sit_ReadMagazine,"
           "  listAction: [[ReadMagazineWithFriend, L2]]}},"
           "two: {prefab: Boy_2, at: [3, 0], Boy_2: {statusCur: " +
           state + "}}";
  };
  // The rows act on one boy and look at the other. In the last one both run off, and their final
  // places, 8 and 11, are still 3 apart.
  PlayAll({
      {boys("Hold_Kite"),
       "tap two; one is Hold_Kite_Angry; wait 1.2; one is Run_Wet_Angry; two is Run_Wet_Angry"},
      {boys("Hold_Kite"), "tap one; case L2; two is Hold_Kite"},
      {boys("Sit_ReadMagazine"),
       "post MamaAngry; one is Sit_Scare; wait 7.2; two is Run_Scare; one at 8 0; two at 11 0"},
  });
}

}  // namespace tarnwick
