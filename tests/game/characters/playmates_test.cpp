/*
 * Checks how the players, friends and classmates react to items, touches and posted events. A
 * room's text gives each character a starting state, the places that go with its states (listPos)
 * and the items it takes in each state (list_StatusWithCases). PlayAll takes pairs of such a room
 * and a script, which lets one room be tried with several orders of events. Within a script, a
 * drop must find the character in a state that lists the item, so the waits between drops matter.
 */
#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, TheCardPlayersLeaveForTheCartoonAndAreScolded) {
  // Both start at the same game but have their own place for Stand_WatchTV: S3 is 1 -1 and S4 is 3
  // -2. The script has no waits, so each event must take effect at once.
  Room(R"(
    john: {prefab: John, John: {statusCur: Sit_PlayPoker, listPos: [[Stand_WatchTV, S3]]}},
    boy: {prefab: Boy_2, Boy_2: {statusCur: Sit_PlayPoker, listPos: [[Stand_WatchTV, S4]]}})");
  Play(
      "post TVHasSexyCD; john at 1 -1; boy at 3 -2; post MamaPinchEars; john is Stand_PinchEars;"
      "boy is Stand_PinchEars");
}

TEST_F(RoomTest, JohnAndManLeaveTheirGamesForSomethingBetter) {
  // Neither character is given a starting state, so the entries for PlayPingPong and Play_Marbles
  // match only if those are the states they begin in. Man's marbles cannot be taken right after
  // the drop, but can be 1.2 s later, when he looks like Play_Toy.
  PlayAll({
      {"it: {prefab: John, John: {listPos: [[Sit_ReadNewspaper, S4]],"
       "  list_StatusWithCases: [[PlayPingPong, Newspaper, GiveToy]]}}",
       "drop Newspaper it; posted OnSitReadNewspaper; it is Sit_ReadNewspaper; it at 3 -2"},
      {"it: {prefab: Man, Man: {list_StatusWithCases: [[Play_Marbles, Robot, GiveToy]]}}",
       "drop Robot it; lacks Marbles; wait 1.2; it looks Play_Toy; take; has Marbles"},
  });
}

TEST_F(RoomTest, TheBatHitsTheBallFurtherThanTheBranch) {
  // The ball starts inactive and appears when it is thrown. The bat is listed for
  // Baseball_Ready_WithBranch, a state the friend reaches through BabaHasFrogInPant, which is why
  // the bat is refused before that event.
  const std::string field = R"(
    ball: {prefab: TestBall, active: false, TestBall: {listPos: [[FlyLow, S3], [FlySoHigh, S5]]}},
    it: {prefab: Friend_0, Friend_0: {statusCur: Baseball_WithBaba, objTestBall: ball,
      list_StatusWithCases: [[Baseball_Ready_WithBranch, BaseballBat, GiveToy]]}})";
  // The two runs differ in the bat alone: without it the ball is at 3 -2 after 1.2 s, with it at 8
  // -1.
  PlayAll({
      {field,
       "post BabaHasFrogInPant; post ShineThrowTestBall; wait 1.2; ball shown; ball at 3 -2"},
      {field,
       "refuses BaseballBat it; post BabaHasFrogInPant; wait 1; drop BaseballBat it;"
       "post ShineThrowTestBall; wait 1.2; ball at 8 -1"},
  });
}

TEST_F(RoomTest, TheFriendFaintsOnlyAtTheSecondPicture) {
  // Each item belongs to one picture: Test to Stand_SeePicture, BadSock to Stand_SeePicture2.
  const std::string hall = R"(
    it: {prefab: Friend_0AtPicture, Friend_0: {listPos: [[Stand_SeePicture2, S3], [Fainting, S4]],
      list_StatusWithCases: [[Stand_SeePicture, Test, GiveToy], [Stand_SeePicture2, BadSock, GiveToy]]}})";
  Room(hall);
  // While he holds Test the event does not move him on. The touch takes it from him, and the same
  // event posted again then brings him to the second picture at 1 -1.
  Play(
      "drop Test it; post Friend_0MoveSeePicture2; it is Stand_SeePictureWithTest;"
      "touch FindStand it; post Friend_0MoveSeePicture2; wait 1.5; it at 1 -1; drop BadSock it;"
      "it is Stand_Surprise; wait 1.2; it at 3 -2; posted Friend_0Fainting");

  // The sock can come in the very step in which he turns to the new picture.
  Room(hall);
  Play(
      "refuses BadSock it; post Friend_0MoveSeePicture2; drop BadSock it; it is Stand_Surprise;"
      "wait 1.2; it is Fainting; it at 3 -2");
}

TEST_F(RoomTest, BothToolsArmThePairAndTheTestSetsBothOff) {
  // The card lists both tools for Idle, so it must be in Idle again before the second one is
  // dropped. Each of the pair has a place for either tool and one for Attack.
  const std::string classroom = R"(
    card: {prefab: Cartons, at: [3, 3], Cartons: {list_StatusWithCases:
      [[Idle, Scissors, GiveToy], [Idle, ColorTool, GiveToy]]}},
    he: {prefab: Dornik, Dornik: {list_StatusWithCases: [[WearArmor, Test, GiveToy]],
      listPos: [[UseScissors, S4], [UseColorTool, S4], [Attack, S4]]}},
    she: {prefab: Pelvra, Pelvra: {list_StatusWithCases: [[WearArmor, Test, GiveToy]],
      listPos: [[UseScissors, S5], [UseColorTool, S5], [Attack, S5]]}})";
  // The ending is shared because it must not depend on the order of the tools or on which of the
  // two is given Test: both move to their places and a kick is heard.
  const std::string charge = "; wait 2.2; he at 1 -1; she at 8 -1; heard kick";
  PlayAll({
      {classroom,
       "drop Scissors card; wait 2; he is UseScissors; she at -1 -1; drop ColorTool card; wait 1.5;"
       "she is WearArmor; drop Test he" +
           charge},
      {classroom,
       "drop ColorTool card; wait 2; drop Scissors card; wait 1.5; drop Test she" + charge},
  });
}

TEST_F(RoomTest, PelvraSingsOrCarries) {
  // The rules stay the same in each run and only the starting state changes, so a difference in
  // outcome comes from that state.
  const auto pelvra = [](const std::string& state) {
    return "it: {prefab: Pelvra, Pelvra: {statusCur: " + state + R"(, list_StatusWithCases: [
      [Singing, Test, GiveToy], [Singing, TheMic, GiveToy], [Carry_Dornik, Test, GiveToy],
      [Carry_Dornik, Coat, GiveToy], [Carry_Dornik_WithCoat, Test, GiveToy]]}})";
  };
  // The singer must be back in Singing once Test is taken from her, or TheMic would be refused.
  // Without the coat, the touch that takes Test ends in Carry_Dornik_Shine_Fallout. With it, she
  // goes through that touch still holding Test, and a TurnFace touch then turns her to the right.
  PlayAll({
      {pelvra("Singing"),
       "drop Test it; touch FindStand it; wait 1.5; drop TheMic it; posted FullMusicBand"},
      {pelvra("Carry_Dornik"),
       "drop Test it; it.rider shown; touch FindStand it; it is Carry_Dornik_Shine_Fallout"},
      {pelvra("Carry_Dornik"),
       "drop Coat it; wait 1.5; it.dornik hidden; drop Test it; touch FindStand it;"
       "touch TurnFace it; it is Carry_Dornik_WithCoat_Test_TurnRight"},
  });
}

TEST_F(RoomTest, OnlyAFinishedDummyTakesTheScolding) {
  // The four entries allow two routes, pen first or Tourpee first. After the first item the state
  // names what is still lacking, and it lists just that other item.
  const std::string dummy = R"(
    it: {prefab: Dummy, Dummy: {listPos: [[HurtButt, S3]], list_StatusWithCases: [
      [Stand_WearClothes, DrawPen, GiveToy], [Stand_WearClothes, Tourpee, GiveToy],
      [DrawFace_NotTourpee, Tourpee, GiveToy], [WearTourpee_NotFace, DrawPen, GiveToy]]}})";
  // HurtButt has its place at S3, so standing at 1 -1 shows that the event was obeyed.
  const std::string scolded = "; wait 1.2; post MamaHitDummyButt; it is HurtButt; it at 1 -1";
  // The first run also posts the event when only the pen has been used. Tourpee is still accepted
  // afterwards, so the half-finished dummy did not react.
  PlayAll({
      {dummy,
       "tap it; wait 1.2; drop DrawPen it; post MamaHitDummyButt; wait 1.5; drop Tourpee it" +
           scolded},
      {dummy, "tap it; wait 1.2; drop Tourpee it; wait 1.5; drop DrawPen it" + scolded},
  });
}

TEST_F(RoomTest, TheFarmerPutsHisHatBackOnOverTheTest) {
  // The child called hat is visible while he drinks and hidden otherwise. Test is listed for
  // Drink_Orange, so the orange has to come first, and he remains in that state for about a second
  // after taking Test.
  Room(R"(it: {prefab: Farmer, Farmer: {list_StatusWithCases:
    [[Working, Orange, GiveToy], [Drink_Orange, Test, GiveToy]]}})");
  Play(
      "it.hat hidden; drop Orange it; wait 1.5; it.hat shown; drop Test it; it is Drink_Orange;"
      "wait 1.1; it is WearAHat; it.hat hidden; wait 1; it is Idle");
}

}  // namespace tarnwick
