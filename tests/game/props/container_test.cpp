/*
 * Plays cupboards, machines and other props that open, shut and hold things, as scripts of
 * semicolon-separated steps run against a room described in text. A room's list_StatusWithCases
 * pairs a state with an item, so whether a drop counts depends on the state the prop is in at that
 * moment. State carries over from one step to the next, and many checks sit on either side of a
 * wait, so steps cannot be reordered freely. Searches come in as touches such as FindStand or
 * FindSit, and these are what bring a hidden test back into view.
 */
#include "support/room_test.h"

namespace tarnwick {

// The Hamburger component here holds the value Bone, and the script ends up with a Bone: the value
// picks the item, not the class that carries it.
TEST_F(RoomTest, PickableGivesItsOwnKindWhateverItsClass) {
  Room("it: {prefab: pickable, Hamburger: Bone, Sprite: items/Bone}");
  Play("tap it; take; has Bone; it hidden");
}

// The same drop is played with and without the PlayerTakeRespiratior event. Without it the locker
// is still Open a second later with the test in view; with it the locker reaches Close and hides
// both test and trash.
TEST_F(RoomTest, OldLockerShutsOnTheTestOnlyWithTheRespirator) {
  const std::string locker =
      "it: {prefab: OldLocker, OldLocker: {list_StatusWithCases: [[Open, Test]]}}";
  // The last room has no drop row at all: its listAction_1 row alone turns a plain tap into case
  // L2.
  PlayAll({
      {locker, "tap it; it.trash shown; drop Test it; wait 1; it is Open; it.test shown"},
      {locker,
       "post PlayerTakeRespiratior; tap it; drop Test it; wait 1; it is Close; it.test hidden;"
       "it.trash hidden; touch FindStand it; it is Open; it.test shown"},
      {"it: {prefab: OldLocker, OldLocker: {listAction_1: [[CoveringNose, L2]]}}",
       "tap it; case L2"},
  });
}

TEST_F(RoomTest, CockroachKeepsTheTestInTheSnackCupboard) {
  // The rows form a chain. A cockroach dropped into Open moves the cupboard on to
  // OpenHasCockroach, so the test that follows needs the third row and not the first.
  const std::string locker = R"(it: {prefab: ChilLocker, ChilLocker: {list_StatusWithCases:
      [[Open, Test], [Open, Cockroach], [OpenHasCockroach, Test]]}})";
  // The first search comes while the cupboard is empty and shows the sticker; the same search
  // after the drop shows the test instead and takes the sticker away. A found test stays in view
  // briefly: it is hidden again a second later.
  PlayAll({
      {locker,
       "touch FindStand it; it.sticker shown; tap it; drop Test it; it is CloseHasTest;"
       "it looks ShutOnTest; touch FindStand it; it.test shown; it.sticker hidden; wait 1;"
       "it.test hidden"},
      {locker,
       "tap it; drop Cockroach it; drop Test it; it.test shown; wait 1; it.cockroach hidden;"
       "touch FindStand it; wait 1; it is OpenHasCockroachTest; it.test shown; it.cockroach shown"},
  });
}

TEST_F(RoomTest, MiniClosetIsUnlockedFilledAndChained) {
  // The first script walks one closet through its states: Lock, Close on the key, Open a second
  // later, CloseHasTest a second after the test, then the chain. In the other two a tap does not
  // open it: with the dog inside it waits for DogBowlHasBone, and with the dog biting it the tap
  // sends him from -3 -3 to 1 -1 as Angry.
  PlayAll({
      {R"(it: {prefab: MiniCloset, MiniCloset: {statusCur: Lock, list_StatusWithCases:
          [[Lock, KeyMiniCloset], [Open, Test], [CloseHasTest, TheChain]]}})",
       "tap it; it is Lock; drop KeyMiniCloset it; it is Close; wait 1; it is Open; drop Test it;"
       "wait 1; it is CloseHasTest; drop TheChain it; it.chain shown"},
      {"it: {prefab: MiniCloset, MiniCloset: {statusCur: CloseHasTestDog}}",
       "tap it; it is CloseHasTestDog; post DogBowlHasBone; it is CloseHasTest"},
      {"it: {prefab: MiniCloset, MiniCloset: {statusCur: CloseHasDog}}, "
       "dog: {prefab: Dog, at: [-3, -3], Dog: {statusCur: BiteCloset, listPos: [[Angry, S3]]}}",
       "tap it; dog is Angry; dog at 1 -1"},
  });
}

TEST_F(RoomTest, CupboardsCloseOnTheTestAndOpenToTheSearcher) {
  // State names do not tell what was put in: the garbage can reaches DropWithTest on a Bone. The
  // kitchen shelf does not restock, so a wrench taken before the test is still gone after the
  // search. For the clickable shelf the state is checked after the first and third taps, not after
  // the second.
  PlayAll({
      {"it: {prefab: Drum, Drum: {list_StatusWithCases: [[Open, Test]]}}",
       "tap it; drop Test it; it.test shown; wait 1; it is Idle; it.test hidden; touch FindSit it;"
       "it.test shown; wait 1; it.test hidden; it is Open"},
      {"it: {prefab: Piano, Piano: {list_StatusWithCases: [[Open, Test]]}}",
       "tap it; drop Test it; wait 1; it is Idle; girl is Sit_PlayPiano"},
      {"it: {prefab: Kitchenshelf, Kitchenshelf: {list_StatusWithCases: [[Open, Test]]}}",
       "tap it; tap it.wrench; take; has Wrenches; drop Test it; wait 1; it is CloseWithTest;"
       "touch FindSit it; it is OpenWithTest; it.wrench hidden"},
      {"it: {prefab: Kitchenshelf, Kitchenshelf: {listActionClick: [[Idle, OpenAbove],"
       "[OpenAbove, Open, true], [Open, Idle]]}}",
       "tap it; it is OpenAbove; tap it; tap it; it is Open"},
      {"it: {prefab: DoorClothes, DoorClothes: {list_StatusWithCases: "
       "[[OpenNotAnything, ClothesInWashMachine], [OpenWithClothes, Test]]}}",
       "tap it; drop ClothesInWashMachine it; drop Test it; touch FindStand it;"
       "it is OpenWithTestClothes"},
      {"it: {prefab: Garbage, Garbage: {list_StatusWithCases: [[Drop, Bone]]}}",
       "it.rubbish hidden; tap it; it.rubbish shown; drop Bone it; wait 1; it is DropWithTest;"
       "touch FindSit it; it is Drop"},
  });
}

TEST_F(RoomTest, WardrobeTellsTheSafeAtItsThirdLock) {
  // objSafe names the other prop by its key in this room, so the two keys must stay the same. Wood
  // needs the wardrobe Open, while Chain and Glue need the CloseNotObject state that follows.
  Room(R"(safe: {prefab: Safe, at: [3.5, 0]}, it: {prefab: Wardrobe, Wardrobe: {objSafe: safe,
      list_StatusWithCases: [[Open, Wood], [CloseNotObject, Chain], [CloseNotObject, Glue]]}})");
  // The glue pot is taken first, while the wardrobe stands open. After two locks the safe is still
  // plain Close; the third changes it. Even with all three on, a crouching search opens the
  // wardrobe.
  Play(
      "tap it; tap it.gluePot; take; drop Wood it; drop Chain it; it.chain shown; safe is Close;"
      "drop Glue it; safe is CloseWhenWadrobeFullLock; touch FindSit it; it is Open");
}

TEST_F(RoomTest, WashingMachineWashesClothesAndGivesUpTheTest) {
  const std::string machine = R"(it: {prefab: WashMachine, WashMachine: {list_StatusWithCases:
      [[CloseNotClothes, ClothesPapa], [CloseNotClothes, Test]]}})";
  // A tap during the wash yields nothing, and the same tap a second later gives the washed
  // clothes. The test goes in from the same state as the clothes, but the machine settles back to
  // CloseNotClothes, so its state does not show that something is inside.
  PlayAll({
      {machine,
       "drop ClothesPapa it; heard wash; tap it; lacks ClothesInWashMachine; wait 1; tap it; take;"
       "has ClothesInWashMachine; it.test hidden"},
      {machine,
       "drop Test it; it.test shown; wait 1; it is CloseNotClothes; touch FindSit it;"
       "it is OpenNotClothes"},
  });
}

TEST_F(RoomTest, HospitalBedShowsTheDollTheTestOrACrossBoy) {
  // A test on the bare bed uses the first row. Once the doll lies there the bed is
  // OpenWithParadigm, and the test needs the third row.
  const std::string bed = R"(it: {prefab: HospitalBed, HospitalBed: {list_StatusWithCases:
      [[Idle, Test], [Idle, Paradigm], [OpenWithParadigm, Test]]}})";
  // With no boy linked, the bed is still at OpenWithBoyWakeup four seconds after the tap. With
  // boy_2inBed set it has reached that state by 2.5 seconds and is Idle by 3.1, the boy having run
  // off.
  PlayAll({
      {bed,
       "tap it; drop Test it; wait 1; touch FindStand it; it is OpenWithTest; wait 1; it is Idle"},
      {bed,
       "tap it; drop Paradigm it; drop Test it; wait 1; it is CloseWithParadigm;"
       "touch FindStand it; it is OpenWithParadigm"},
      {"it: {prefab: HospitalBed, HospitalBed: {statusCur: CloseWithBoySleep}}",
       "tap it; wait 4; it is OpenWithBoyWakeup"},
      // The snores last as long as the boy sleeps, and not over the bed he has left.
      {"it: {prefab: HospitalBed, HospitalBed: {statusCur: CloseWithBoySleep, boy_2inBed: boy}},"
       "boy: {prefab: Boy_2, at: [-20, 0]}",
       "it.snore shown; tap it; it.snore shown; wait 2.5; it is OpenWithBoyWakeup; it.snore hidden;"
       "wait 0.6; it is Idle; it.snore hidden; boy is Run_Wet_Angry"},
      {bed, "it.snore hidden; tap it; it.snore hidden"},
  });
}

}  // namespace tarnwick
