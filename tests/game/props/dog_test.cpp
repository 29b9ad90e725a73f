/*
 * Plays the dog being bought off, fetching a disc and breaking loose. Rows in list_StatusWithCases
 * say what he accepts in a state, and listPos ties a state to the path he runs in it. The last
 * test steps outside the scripts and calls Become on the Dog component itself, then goes back to
 * scripts for the outcome.
 */
#include "game/props/base/dog.h"

#include "engine/scene/world.h"
#include "support/room_test.h"

namespace tarnwick {

// Once fed, he guards what he is given without wishing for the drumstick he has eaten.
TEST_F(RoomTest, DogIsBoughtWithABallOrADrumstick) {
  // In the hammock room one tap is not enough: it sets the dog running, and the hammock is Holding
  // once DogBowlHasFood has been posted. The next tap clears it away without giving it to the
  // player.
  PlayAll({
      {"it: {prefab: DogWithShovel, Dog: {list_StatusWithCases: [[IdleWithShole, Ball]]}}",
       "it.shovel hidden; drop Ball it; tap it.shovel; take; has Shole; wait 3.1; it looks Asleep"},
      {"it: {prefab: Dog, Dog: {list_StatusWithCases:"
       " [[Angry, ChickenFoodDone], [EatChicken, Test]]}}",
       "post DogRunAngry; it is Angry; it.wish shown; drop ChickenFoodDone it; it.wish hidden;"
       "drop Test it; touch FindStand it; it is EatChickenWithTest; touch FindSit it; it is Angry;"
       "wait 0.1; it.wish hidden"},
      {"dog: {prefab: Dog, at: [0, 4]},"
       " it: {prefab: FoldingHammock, FoldingHammock: {statusCur: HasDog}}",
       "tap it; dog is Run; post DogBowlHasFood; it is Holding; tap it; lacks FoldingHammock"},
  });
}

TEST_F(RoomTest, DogFetchesTheDisc) {
  Room(
      "it: {prefab: Dog, at: [-2, 3], Dog: {statusCur: Stand_FunFace, objBrokenDisc: disc,"
      " listPos: [[Run_FunFace, S3], [Run_WithDiscTest, S4]],"
      " list_StatusWithCases: [[Stand_FunFace, BrokenDisc]]}},"
      "disc: {prefab: BrokenDisc,"
      " BrokenDisc: {listPos: [[Fly, S5]], list_StatusWithCases: [[Idle, Test]]}}");
  // The test is hidden in the disc before the disc is picked up, and that is what brings the dog
  // back as Run_WithDiscTest. The disc has to finish its flight to 8 -1 before he can return with
  // it.
  Play(
      "drop Test disc; wait 1.1; take; disc hidden; has BrokenDisc; drop BrokenDisc it; disc shown;"
      "wait 1.1; disc hidden; disc at 8 -1; wait 2; it is Run_WithDiscTest; wait 1.1; it at 1 -1;"
      "touch FindSit it; it is Stand_FunFace");
}

TEST_F(RoomTest, LooseDogGoesForTheClosetUnlessHisBowlHasABone) {
  // Builds a fresh room per call, so food from one run cannot sway the next. The camera is locked
  // as soon as Become returns and free again within 2.2 seconds; callers check the dog after that.
  const auto letGo = [this](const std::string& food) {
    Room(
        "dog: {prefab: Dog, at: [0, 4], Dog: {statusCur: Pulling, listPos: [[Angry, S3]]}},"
        "closet: {prefab: MiniCloset, at: [12, 0], MiniCloset: {statusCur: CloseHasTest}},"
        "bowl: {prefab: DogBowl, DogBowl: {list_StatusWithCases: [[Idle, Bone], [Idle, "
        "DogFood]]}}");
    Play(food);
    FindObjectOfType<Dog>()->Become(DogState::RunToBowl);
    EXPECT_TRUE(Manager().cannotMoveCam);
    Play("wait 2.2");
    EXPECT_FALSE(Manager().cannotMoveCam);
  };
  letGo("drop Bone bowl; bowl.bone shown");
  Play("dog is GnawBones; bowl.bone hidden; closet is CloseHasTest");
  letGo("drop DogFood bowl");
  Play("dog is BiteCloset; closet is CloseHasTestDog");
  letGo("");
  // Timing matters for dog food: already in the bowl when he breaks loose, it does not keep him
  // from the closet, but dropped after his run it brings him to gnaw at -1.6 -0.1.
  Play("drop DogFood bowl; dog is GnawBones; dog at -1.6 -0.1");
}

}  // namespace tarnwick
