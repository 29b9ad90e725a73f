/*
 * Plays props that react to events, drops or direct calls. Some count or combine events before
 * they change, others pass a drop on by posting an event or changing a character. One test swaps
 * in an animator that lacks states and reads the logged errors.
 */
#include "game/props/base/test_ball.h"
#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, PropsFollowWhatHappensElsewhere) {
  // The pedestal needs three FullMusicBand events; two leave it Idle. The referee chair needs both
  // characters to go, in either order, and a repeated RefereeBellyHug does not stand in for
  // PeterWalkBellyHug.
  PlayAll({
      {"it: {prefab: Pedestal}",
       "post FullMusicBand; post FullMusicBand; it is Idle; post FullMusicBand; it is "
       "MusicBandFull"},
      {"it: {prefab: Glass}", "post MamaMakeup; wait 0.1; it looks HasMama"},
      {"it: {prefab: Exploded}", "post ReadyExploded; wait 1.1; heard eplosion"},
      {"it: {prefab: RefereeChair}",
       "post RefereeBellyHug; post RefereeBellyHug; it is IdleNotReferee; post PeterWalkBellyHug;"
       "it is IdleNoOne"},
      {"it: {prefab: RefereeChair}",
       "post PeterWalkBellyHug; post RefereeBellyHug; it is IdleNoOne"},
      {"it: {prefab: RefereeChair, RefereeChair: {statusCur: IdleHasRefereePool, listAction: "
       "[[MoveAction]]}}",
       "tap it; free; post PeterWalkBellyHug; post RefereeBellyHug; tap it; girl is MoveAction"},
  });
}

TEST_F(RoomTest, DropsCallTheirCharacters) {
  // The poster is shown at once, but its event is awaited for a second.
  PlayAll({
      {"it: {prefab: MakeupTable, MakeupTable: {list_StatusWithCases: [[Idle, KitMakeup]]}}",
       "drop KitMakeup it; it.kit shown; mama is Idle_Funny"},
      {"it: {prefab: PictureTape, PictureTape: {list_StatusWithCases: [[Idle, PosterPicture]]}}",
       "drop PosterPicture it; it.poster shown; wait 1; posted Friend_0MoveSeePicture2"},
      {"it: {prefab: BoxShip, BoxShip: {list_StatusWithCases: [[Idle, Test]]}}",
       "drop Test it; posted ShipperComeback"},
  });
}

// Left on the empty pool chair, the test stays in view up on its seat.
TEST_F(RoomTest, PoolChairShowsTheTestLeftOnIt) {
  // The test child starts inactive and is tied to the chair through objTest; the drop shows it
  // after a delay, not at once.
  Room(
      "it: {prefab: RefereeChair, children: {test: {active: false, Sprite: items/Test}}, "
      "RefereeChair: {statusCur: IdleNotRefereePool, objTest: test, "
      "list_StatusWithCases: [[IdleNotRefereePool, Test]]}}");
  Play("it.test hidden; drop Test it; it.test hidden; wait 1.1; it.test shown");
}

// A state shows the animator state that its row names, or else its namesake.
TEST_F(RoomTest, AStateWhoseAnimatorStateIsMissingIsReported) {
  // Provided before the room is built, because the prefab there names this animator. It has just
  // Clear and HasTest, so Whole, Strips and Eaten are missing.
  Assets::Get().Provide("animators/tank", "Clear: {when: {Idle: 1}}\nHasTest: {when: {Idle: 2}}");
  Room("it: {prefab: Aquarium, Animator: tank, Aquarium: {list_StatusWithCases: [[Idle, Test]]}}");
  for (const char* state : {"Whole", "Strips", "Eaten"}) {
    EXPECT_TRUE(logged.Error(std::string("'it' (Animator): no state ") + state));
  }
  // A touch row leads to it, and neither a looks row nor the animator shows it.
  EXPECT_TRUE(logged.Error("'it' (Aquarium): state Searched shows nothing"));
  // The prop reaches HasTest but asks the animator for Whole, so the animator stays at Clear even
  // though it has a state called HasTest.
  Play("drop Test it; it is HasTest; it looks Clear");
  EXPECT_TRUE(logged.Error("no state Whole"));
}

TEST_F(RoomTest, PaperHolderIsReachedThroughTheOpenDoor) {
  Room("it: {prefab: DoorWC}");
  // The holder is hidden until the door opens, so the tap on it has to come second.
  Play(
      "it.holder hidden; it.toilet hidden; tap it; it looks Open; it.toilet shown; tap it.holder;"
      "girl is IdleTakePaperHolder; wait 0.1; it.holder is Clean; it.holder looks Empty");
}

TEST_F(RoomTest, TestBallStartsEachFlightFromItsOwnStep) {
  Room("it: {prefab: TestBall, TestBall: {listPos: [[FlyLow, S3], [FlySoHigh, S5]]}}");
  const Ref<TestBall> ball = FindObjectOfType<TestBall>();
  // Called on the component directly. The ball is at its first step, 1 -1, straight away, and
  // FlySoHigh later starts from -1 -1 rather than from where this flight ended.
  ball->FlyLow();
  Play("it at 1 -1; wait 1.1; it at 3 -2");
  ball->FlySoHigh();
  Play("it at -1 -1; heard wiz; wait 1.1; it at 8 -1");
}

}  // namespace tarnwick
