/*
 * Tests the members of the family, with scripts that play in rooms built from text. Member writes
 * the YAML of one character, always named "it", with a starting state and the gifts it takes in
 * which state. Rows that share a setup keep it in a local string or lambda, so that they differ in
 * just the steps or the one setting under test.
 */
#include <fmt/core.h>

#include "support/room_test.h"

namespace tarnwick {
namespace {

/// A member of the family called "it", in `state`, with these reaction `rows`.
std::string Member(std::string_view name, std::string_view state, std::string_view rows,
                   std::string_view fields = "") {
  // Doubled braces stand for single ones in fmt. The name is used twice, for the prefab and for
  // the component whose fields are set. Without extra fields the mapping ends in a comma, which
  // YAML allows.
  return fmt::format(
      "it: {{prefab: {0}, {0}: {{statusCur: {1}, list_StatusWithCases: [{2}], {3}}}}}", name, state,
      rows, fields);
}

// Begins with a comma, so it can be put straight after what Member returns.
std::string Hidden(std::string_view name) { return fmt::format(", {}: {{active: false}}", name); }

}  // namespace

TEST_F(RoomTest, BabaIsStuckInTheLavatoryOnceThePaperHasGone) {
  // The state of the paper holder is the one thing that differs between the two rows.
  const auto room = [](std::string_view holder) {
    return Member("Baba", "Idle", "[Idle, Banana], [InWC_Worry, Test]",
                  "listPos: [[WalkStomachache, S3], [InWC_Fun, S4]]") +
           fmt::format(
               ", door: {{prefab: DoorWC, at: [3, -1.9], children: {{holder: {{PaperHolder: "
               "{{statusCur: {}}}}}}}}}",
               holder);
  };
  // With paper there he is content and refuses the test, until a tap on the holder makes him
  // worry. With the holder Clean he worries as soon as he is inside, with no tap needed.
  PlayAll({
      {room("Idle"),
       "drop Banana it; it is WalkStomachache; wait 2.2; it at 3 -2; it is InWC_Fun; door is Open;"
       "refuses Test it; tap door.holder; wait 1.2; it is InWC_Worry; drop Test it; it is "
       "InWC_Fored"},
      {room("Clean"), "drop Banana it; wait 2.2; it is InWC_Worry; door is Open"},
  });
}

TEST_F(RoomTest, BabaFollowsHisRoute) {
  // The stops in order. By the checks below S5 lies at 8 -1 and S4 at 3 -2, so the row with the
  // tub ends on the last stop, while the one with Vali looks at the first.
  const std::string route = "listCase: [[None, None, None, [S5, S4]]]";
  PlayAll({
      {Member("Baba", "WalkTired", "", route) +
           ", tub: {prefab: Bathtup, at: [8, 0]}, basket: {prefab: Basket, at: [12, 0]},"
           "tap: {prefab: TapWater, at: [3, 0], TapWater: {listAction: [[FindPosHide]]}}",
       "tap tap; wait 1.2; it is JumptoBath; blocked; wait 2; free; it is TakeaBath; it at 3 -2; "
       "tub is HasBaba; basket is IdleWithClothes"},
      {Member("Baba", "Idle_Worry", "[Idle_Worry, Vali]", route),
       "drop Vali it; wait 2.2; it at 8 -1"},
      {Member("Baba", "Baseball_Ready", "[Baseball_Ready, Frog]", "listPos: [[HasFrogInPant, S5]]"),
       "drop Frog it; posted BabaHasFrogInPant; wait 2.2; it at 8 -1"},
  });
}

TEST_F(RoomTest, BabaReacts) {
  // Written out by hand, since Member would use the prefab's name for the component too, and here
  // the two differ.
  const std::string swordsman =
      "it: {prefab: BabaSwordsman, Baba: {list_StatusWithCases: [[Stand_Astride, Katana], "
      "[Stand_HoldKatana, SamuraiSuit],"
      "[Stand_HoldKatana, Test], [Stand_HoldKatanaWithShreddedSamurai, Test]]}}";
  // The two swordsman rows differ in what follows the sword. Given the test at once, he leaves
  // scraps of it, which the touch then hides. Given the armour first, he leaves scraps of that,
  // and those of the test are looked for after the touch.
  PlayAll({
      {Member("Baba", "CarryCommodity", "[CarryCommodity, Marbles]", "lader: ladder") +
           Hidden("ladder"),
       "drop Marbles it; blocked; ladder hidden; wait 1.1; free; it is FellFumble; ladder shown; "
       "heard drop"},
      {swordsman,
       "drop Katana it; drop Test it; wait 1.1; heard rodKata; it.test_scraps shown; touch "
       "Sit_SortSmallTest it; it.test_scraps hidden"},
      {swordsman,
       "drop Katana it; drop SamuraiSuit it; blocked; wait 1.1; it.armour_scraps shown; drop Test "
       "it; wait 1.1;"
       "touch Sit_SortSmallTest it; it.test_scraps shown"},
      {Member("Baba", "Stand_FunFace", "[Stand_FunFace, BrokenDisc]"),
       "drop BrokenDisc it; wait 1.1; it is HoldGun_Fire; wait 1.1; it is Stand_FunFace"},
      {Member("Baba", "Sit_Fun", "[Sit_Fun, ARose]", "listPos: [[Stand_RoseWithMama, S3]]"),
       "drop ARose it; blocked; touch HugBabaWithRoseSurprise it; free; it at 1 -1; touch "
       "HugBabaWithRoseHoldTest it; it is Stand_RoseWithMamaNotHoldHand"},
      {Member("Baba", "HoldChopSticks", ""),
       "tap it; take; has Chopsticks; it is NotChopStickSurprise"},
      {Member("Baba", "SitScare", ""), "tap it; post BabaStandScare; it is StandScare"},
  });
}

TEST_F(RoomTest, BabyIsContentOrCries) {
  // One sleeping baby for three rows. The hidden object named in objVali must appear once the
  // teddy bear has been given.
  const std::string asleep =
      Member("Baby", "Sleep_WithVali", "[Sleep_WithVali, TeddyBear], [Sleep_WithVali, Trumpet]",
             "objVali: vali, listActionClick: [[Sleep_WithVali, Crying]]") +
      Hidden("vali");
  // The trumpet and the tap both upset the sleeper, but the first ends in a lost game and the
  // second in the girl's soothing. The last two rows differ in canFindPosHideWhenCry alone:
  // without it the baby cries and the game goes on, with it the game is lost.
  PlayAll({
      {Member("Baby", "SitWithMilkTea", "[SitWithMilkTea, Lollipop]"),
       "drop Lollipop it; take; has MilkTea; wait 1.1; it is Sit_EatLollipop"},
      {asleep,
       "drop TeddyBear it; blocked; wait 1.1; free; vali shown; tap it; it is Play_TeddyBear"},
      {asleep, "drop Trumpet it; wait 1.1; heard babaycry; wait 1.1; game is GameLose"},
      {asleep, "tap it; wait 1.2; girl is SootheBaby"},
      {Member("Baby", "Sit_Hungry", "[Sit_Hungry, Test]"),
       "drop Test it; wait 4; it is Sit_Cry; it.crumpled shown; game is None"},
      {Member("Baby", "Sit_Hungry", "[Sit_Hungry, Test]", "canFindPosHideWhenCry: true"),
       "drop Test it; wait 4; game is GameLose"},
  });
}

TEST_F(RoomTest, GrandpaEatsDrinksAndDozes) {
  // The middle states tell what he has had already: after eating he takes the drink, after
  // drinking the ramen or the lobster. The test is accepted only in Fitness_Complete.
  const std::string hungry =
      Member("GrandFather", "Stand_Hungry",
             "[Stand_Hungry, Ramen], [Stand_Hungry, EnergyDrink], [Hungry_AfterEat, EnergyDrink], "
             "[Hungry_AfterDrink, Ramen],"
             "[Hungry_AfterDrink, Lobster], [Stand_Hungry, Sake], [Fitness_Complete, Test]");
  // Food and drink may come in either order and both lead to Fitness_Complete, which the first row
  // proves by giving him the test. Lobster after the drink, or sake at the start, loses the game
  // within 6 seconds. In the rows with listPos the place is checked as well, with S3 at 1 -1 and
  // S4 at 3 -2.
  PlayAll({
      {hungry,
       "drop Ramen it; blocked; wait 1.1; it.wish shown; drop EnergyDrink it; blocked; wait 2.2; "
       "free; it.wish hidden;"
       "drop Test it; wait 1.1; it is Fitness_Complete_WithTest"},
      {hungry,
       "drop EnergyDrink it; wait 1.1; drop Ramen it; free; wait 2.2; it is Fitness_Complete"},
      {hungry,
       "drop EnergyDrink it; wait 1.1; drop Lobster it; wait 6; it is Toothache; game is GameLose"},
      {hungry, "drop Sake it; wait 6; it is Drunk; game is GameLose"},
      {Member("GrandFather", "Sit_Fun", "[Sit_Fun, Sake]",
              "flagDrunkSakeSleep: true, listPos: [[Sleep, S3]]"),
       "drop Sake it; posted CallNewFan; posted GrandPaSleep; blocked; wait 1.1; free; it is "
       "Sleep; it at 1 -1"},
      {Member("GrandFather", "Sit_DrinkTea", "[Sit_DrinkTea, Coin], [Sleep, Test]",
              "listPos: [[Sleep, S3], [Sit_DrinkTea, S4]], listAction: [[FindPosHide]]"),
       "drop Coin it; wait 1.1; tap it; it is Sleep; drop Test it; tap it; wait 1.1; it is "
       "Sit_DrinkTea; it at 3 -2"},
      {Member("GrandFather", "Sit_Backache", "", "listAction: [[MassageGrandPa]]"),
       "tap it; blocked; wait 1.1; take; has Coin; wait 1.1; it is Sit_DrinkTea"},
      {Member("GrandFather", "SleepWithToupee", ""), "tap it; take; has Tourpee"},
  });
}

TEST_F(RoomTest, GrandpaLeaves) {
  // Three ways to make him go, none of which touches him directly: a signal, a tap on the flower
  // bed and a gift to the bicycle. The flower bed sends him left to -8 and loses the game. The
  // other two take him right, to x 8.
  PlayAll({
      {Member("GrandFather", "WriteLetterFun", "", "listPos: [[WalkCoveringNose, S5]]"),
       "post FanWithBadSock; wait 0.1; blocked; wait 1.1; free; wait 4; it at 8 -1"},
      {Member("GrandFather", "SitCutGrass", "") +
           ", bed: {prefab: FlowerGarden, at: [3, 0], FlowerGarden: {statusCur: IdleHasGrandPa, "
           "listAction: [[FindPosHide]]}}",
       "tap bed; it is SitCutGrass; wait 1.1; it is RunAngry; wait 6.1; it at -8 0; game is "
       "GameLose"},
      {Member("GrandFather", "Stand_Worry", "") +
           ", bike: {prefab: Bicycle, at: [3, -3], Bicycle: {statusCur: FullOption, "
           "list_StatusWithCases: [[FullOption, Test]]}}",
       "drop Test bike; heard bell; wait 8.1; it at 8 0"},
  });
}

}  // namespace tarnwick
