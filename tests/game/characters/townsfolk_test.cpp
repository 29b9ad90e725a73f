/*
 * Checks scenes in which several objects of a room depend on one another, and townsfolk who leave,
 * hide or hand something over. Objects refer to each other by the names given in the room's text,
 * such as a referee to his book or a girl to her door, while others are linked only by posted
 * events. The scripts mostly give an item, wait out the reaction and then look at places,
 * visibility or what can be taken. Where a script cannot ask, the test reads the manager or the
 * girl directly.
 */
#include "game/player/player_controller.h"
#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, TheBandIsFullOnlyWhenAllThreeCanPlay) {
  // The drummer also takes the Robot, but is in PlayDrum_Sad again 2 s later, so that does not
  // count as playing. With the bow and the microphone given, the podium is still Idle. The
  // chopsticks complete the band, and the podium must change without a wait.
  Room(R"(
    podium: {prefab: Pedestal, at: [0, 4]},
    drummer: {prefab: NobelBoy, at: [-3.5, -2], NobelBoy: {statusCur: PlayDrum_Sad, list_StatusWithCases:
      [[PlayDrum_Sad, Chopsticks, GiveToy], [PlayDrum_Sad, Robot, GiveToy]]}},
    cellist: {prefab: CelloMan, at: [0, -2], CelloMan: {list_StatusWithCases: [[Play_CelloSad, TheBow, GiveToy]]}},
    singer: {prefab: Pelvra, at: [3.5, -2], Pelvra: {statusCur: Singing, list_StatusWithCases: [[Singing, TheMic, GiveToy]]}})");
  Play(
      "drop Robot drummer; wait 2; drummer is PlayDrum_Sad; drop TheBow cellist; wait 2;"
      "drop TheMic singer; wait 2; podium is Idle; drop Chopsticks drummer; podium is "
      "MusicBandFull");
}

TEST_F(RoomTest, TheNurseComesForTheFaintedFriendAndLeavesWithTheTest) {
  // The friend lists BadSock for Stand_SeePicture2, the state he starts in, so the test can go
  // straight to the faint.
  Room(R"(
    phone: {prefab: Telephone, at: [-3, 3], Telephone: {listAction: [[GiveToy]]}},
    friend: {prefab: Friend_0AtPicture, Friend_0: {statusCur: Stand_SeePicture2,
      listPos: [[Stand_SeePicture2, S3], [Fainting, S3]], list_StatusWithCases: [[Stand_SeePicture2, BadSock, GiveToy]]}},
    nurse: {prefab: MedicalStaff, at: [20, 0], MedicalStaff: {listPos: [[Move, S6], [MoveWithFriend0Test, S5]],
      list_StatusWithCases: [[MoveTurnFaceLeftRight, Test, GiveToy]]}})");
  // The first call comes before anyone has fainted and must leave the nurse Idle. The second
  // follows the sock by 3 s, and she is on her way 5.5 s after it.
  Play("tap phone; nurse is Idle; drop BadSock friend; wait 3; tap phone; wait 5.5; nurse is Move");
  // The camera is locked while she comes in and must be free again once she has the friend. A lock
  // left on would outlast the scene.
  EXPECT_TRUE(Manager().cannotMoveCam);
  Play("wait 0.7; posted Friend_0IntoBed; nurse is MoveWithFriend0; nurse at -1 -1");
  EXPECT_FALSE(Manager().cannotMoveCam);
  // Her second visit is started by the event itself, without the phone. Test is listed for
  // MoveTurnFaceLeftRight, so the drop has to fall while she is in that state.
  Play(
      "post CallMedicalStaff; wait 1; drop Test nurse; nurse is MoveTurnFaceLeftRight; wait 3.2;"
      "nurse at 8 -1");
}

TEST_F(RoomTest, TheTennisCourtIsClearedByApplesOrEndsInAServe) {
  // The referee holds the book and the case L1, which starts when he sits down to read. His one
  // entry for NewBugApple is under Sit_Idle, so he must be in his seat when his apple comes.
  const std::string court = R"(
    chair: {prefab: RefereeChair, at: [-3, -2]},
    book: {prefab: NoteBook, at: [0, 4], NoteBook: {list_StatusWithCases: [[Idle, Test, GiveToy]]}},
    referee: {prefab: Referee, at: [-3, -2], Referee: {objNoteBook: book, iDListStep: L1,
      listPos: [[Walk_BellyHug, S5], [Walk_Normal, S6], [Sit_ReadBook, S3]],
      list_StatusWithCases: [[Sit_Idle, NewBugApple, GiveToy]]}},
    peter: {prefab: Peter, at: [3, -2], Peter: {statusCur: WaitServeTennis, listPos: [[WalkBellyHug, S3]],
      list_StatusWithCases: [[WaitServeTennis, NewBugApple, GiveToy]]}})";
  // The chair's picture follows who is left: IdleNotPeter after the first apple, IdleNoOne after
  // the second. Test has to be in the book before the referee returns, for the book is hidden once
  // he reads. In the other run no apple is given, and the serve hits the girl within 2.2 s.
  PlayAll({
      {court,
       "post RefereeWalkNormal; drop NewBugApple peter; wait 2.2; peter at 3 -2; chair is "
       "IdleNotPeter;"
       "drop NewBugApple referee; wait 4.2; referee at 8 -1; chair is IdleNoOne; drop Test book;"
       "wait 2.3; referee is Sit_ReadBook; referee at 1 -1; book hidden; case L1"},
      {court,
       "post ShineMoveBack; wait 1.5; peter is PlayTennis; wait 0.7; girl is HurtByTennisBall"},
  });
}

TEST_F(RoomTest, TheSearcherTakesTheTestOnlyFromThoseWhoShowIt) {
  // Test can be given with or without the shirt, but the two lead to different states, and the
  // searcher's touch must tell them apart.
  const std::string harry = R"(it: {prefab: Harry, Harry: {list_StatusWithCases:
    [[Workout, Test, GiveToy], [Workout, Shirt, GiveToy], [WorkoutWithShirt, Test, GiveToy]]}})";
  // In each pair the first character loses Test and goes back to the plain state, while the second
  // keeps both Test and state. The two NobelBoy rows start with Test already in hand, so no drop
  // is needed.
  PlayAll({
      {harry, "drop Test it; it is WorkouWithTest; touch FindStand it; it is Workout"},
      {harry,
       "drop Shirt it; wait 2; drop Test it; touch FindStand it; it is WorkoutWithShirtTest"},
      {"it: {prefab: NobelBoy, NobelBoy: {statusCur: Play1ToyWithTest}}",
       "touch FindStand it; it is Play1Toy"},
      {"it: {prefab: NobelBoy, NobelBoy: {statusCur: Play2ToyWithTest}}",
       "touch FindStand it; it is Play2ToyWithTest"},
  });
}

TEST_F(RoomTest, TownsfolkLeaveWhenTheirMomentComes) {
  // Several rows check both sides of a moment: the postman is still shown after 2.5 s and hidden
  // 0.7 s later, and the girl is shown right after the drop but gone with the boy 1.1 s on. The
  // skydiver's target is an object with a position and no prefab, and he takes Test only after the
  // backpack.
  PlayAll({
      {"it: {prefab: AlcoholMan, AlcoholMan: {list_StatusWithCases: [[Sit_Drunk, BeeHive, "
       "GiveToy]]}}",
       "drop BeeHive it; wait 4.2; take; has Sake; it at -5 0"},
      {"it: {prefab: BigBird, BigBird: {listPos: [[Fly_Attack, S4]]}}",
       "post TouchBirdNest; wait 2.1; it at 3 -2"},
      {"it: {prefab: RugbyPlayer, RugbyPlayer: {listPos: [[Run, S5]]}}",
       "post ShineRunBack; it at -1 -1; wait 2.1; it at 8 -1"},
      {"it: {prefab: Postman, Postman: {listPos: [[WalkTurnFace, S5]],"
       "  list_StatusWithCases: [[HoldBrownLetter, Letter, GiveToy]]}}",
       "drop Letter it; wait 2.5; it shown; wait 0.7; it hidden"},
      {"door: {prefab: NewMainDoor, at: [-3, 0]}, boy: {prefab: ChilBoy, at: [3, 0]},"
       "it: {prefab: ChilGirl, ChilGirl: {objDoor: door, chilBoy: boy,"
       "  list_StatusWithCases: [[StandWannaCandy, FakeCandy, GiveToy]]}}",
       "drop FakeCandy it; it shown; wait 1.1; it hidden; boy hidden"},
      {"sky: {at: [2, 5]}, it: {prefab: Skydiver, Skydiver: {posFly: sky, list_StatusWithCases:"
       "  [[Stand_Idle, Backpack, GiveToy], [Stand_Idle_WithBackpack, Test, GiveToy]]}}",
       "drop Backpack it; wait 2; drop Test it; wait 1.2; it at 2 5"},
  });
}

TEST_F(RoomTest, TeasedTheYoungBoyLetsTheDogGo) {
  // The goal is a bare position for the dog to run to. The chain is two children of the boy, of
  // which one is shown at a time: the swap comes after StandHurt, and the dog is then running.
  Room(R"(
    goal: {at: [4, -2]},
    dog: {prefab: Dog, at: [2.7, 0], Dog: {statusCur: Pulling, targetDog: goal}},
    it: {prefab: YoungBoy, YoungBoy: {listAction: [[JokeYoungBoy]]}})");
  Play(
      "it.looseChain hidden; tap it; wait 1.5; it is StandHurt; wait 1; it.looseChain shown; "
      "it.chain hidden; dog is RunToBowl");
}

TEST_F(RoomTest, TheBeetleGivesUpItsBallOnlyWhenStunned) {
  // Test is listed for Dead alone, so the spray must have worked before the drop. The ball stays
  // visible through the stun and vanishes with the drop.
  Room(R"(it: {prefab: MayBug, MayBug: {list_StatusWithCases:
    [[MoveShit, InsectSprays, GiveToy], [Dead, Test, GiveToy]]}})");
  Play(
      "tap it; drop InsectSprays it; wait 2; it looks Dead; it.ball shown; drop Test it; it.ball "
      "hidden");
}

TEST_F(RoomTest, TheWitchHidesTheGirlForThreeSecondsUnlessSheIsPaid) {
  // The same smoke object serves as the effect and as the place where it appears.
  const std::string park = R"(
    smoke: {prefab: SmokeParticle},
    it: {prefab: OldWitch, OldWitch: {objSmoke: smoke, posSmoke: smoke, listAction: [[GiveToy]],
      list_StatusWithCases: [[StandDoMagic, PinkJewel, GiveToy]]}})";
  Room(park);
  // The checks lie on both sides of three seconds: at 2.7 s the girl is hidden and input blocked,
  // at 3.1 s she is drawn again.
  Play("tap it; wait 2.7; blocked");
  EXPECT_FALSE(Girl().m_sprite->enabled);
  Play("wait 0.4");
  EXPECT_TRUE(Girl().m_sprite->enabled);

  // A new room, so the earlier tap has no part in this run. Once paid with the jewel, the witch
  // gives up the wand, and a tap leaves the player free.
  Room(park);
  Play("drop PinkJewel it; wait 2; take; has MagicWand; wait 2; tap it; free");
}

}  // namespace tarnwick
