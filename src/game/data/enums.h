/*
 * Defines the fixed vocabularies that the code and the content share: items, actions, events,
 * sounds, pictures, levels and game states. Both halves of a value matter. Names become addresses,
 * as when EnumObject::Banana loads "items/Banana" or W001 loads "result/W001", so renaming a value
 * changes what is loaded. Numbers become indexes, as when a Clip picks its entry in clips_, so a
 * value put in the middle shifts all that follow. Most lists begin with None, which makes a
 * value-initialized variable mean nothing chosen; Clip and TypeInterstitial do not, so their zero
 * is a real value.
 */
#pragma once

#include "engine/core/enum.h"

namespace tarnwick {

// The order of every list is fixed. docs/glossary.md explains the odd names.

/// Every item that can sit in the inventory bar, and every kind of prop.
NAMED_ENUM(EnumObject, None, Drill, Banana, Bone, Toy_0, WC, Bathtup, BranchTree, Shole, Ball, Test,
           DoorWC, Trash, PaperHolder, Honey, Paint, BananaGood, Apple, PaintBucket, BananaPeel,
           CardBoard, BookSelf, ThreeCardBoard, Fridge, Curry, Pot, Vegetable, Cigarette, Lader,
           Robot, Marbles, Lollipop, Hanger, MilkTea, SofaChair, Lighter, ChickenFood, Bonfire,
           ChickenFoodDone, EnergyDrink, Lobster, Sake, Ramen, Trumpet, TeddyBear, Vali, ToyBox,
           TapWater, WashMachine, DoorClothes, Basket, ClothesPapa, ClothesInWashMachine, Balo,
           Desk, Chair, Window, Kitchenshelf, Wrenches, Closet, Kitchen, ArticifialGlass,
           Parkbenches, Warehouse, StudentLocker, Crayon, ArtistHat, ArtChair, GoodApple, Orange,
           Blender, StrawberryTree, WaterHose, WaterTap, SavePig, Hammer, MiniCloset, Door,
           KeyMiniCloset, Coin, Wood, Chain, Wardrone, Safe, Glue, ColorPen, CircleTable,
           PaperFlowers, Piano, PianoChair, Drum, Newspaper, Shirt, TableTennis, KitMakeup,
           MakeupTable, MainDoor, Mop, KitCleaner, Glass, DogBowl, TheChain, OldCloset, Respiratior,
           MetalBox, PictureFrame, FlagPope, Garbage, Fan, MiniFan, GreenBottle, BlueBottle,
           RedBottle, EmptyBottle, Smoke, Explosion, TwoCats, AlarmBell, DoorGarden, PPEFace,
           BeeHive, FlowerGarden, PowderedMilk, Kettle, MilkBottle, RoadBlock, Cartons, Playstation,
           TV, Scissors, ColorTool, Screwdriver, NewFan, ToolBox, BookCase, YellowBook, GreenBook,
           RedButton, BrownBalo, HoleWall, Robot2, NewBugApple, NewGarbage, RefereeChair, NoteBook,
           Saddle, BicycleHadleBar, Hole, GreenScissors, Statue, HandsomePicture, HandsomeMask,
           TheBow, TheMic, Pedestal, Chopsticks, Coat, BirdNesting, Backpack, LunchBox,
           PosterNoodle, PosterPizza, BoxShip, HorizontalCabinet, BigPot, BigPotHasWater, Cement,
           Frog, BaseballBat, TestBall, SmallTest, SmallestTest, Aquarium, Shredder, CoLa, Fanta,
           Mentos, Rocket, HospitalBed, Paradigm, BadSock, Letter, BadSock2, NewGarbage2,
           NewBookSelf, SmallLocker, ManyMarbles, SmallPedestal, BigCarpet, Tunnel, DoubleBed,
           Humburger, ChilLocker, Cockroach, MagicWand, MagicWand2, PinkJewel, FakeCandy,
           InsectSprays, Katana, SamuraiSuit, PosterPicture, Telephone, Egg, EggShell, Hatcher,
           EggNest, MagicBeans, MagicBeansTree, WateringCan, GoldenStatue, BrokenDisc, ChiliSauce,
           CoinHypnotized, SmallRope, ARose, RosePots, PowerCorp, SexyCD, Television, DrawPen,
           Tourpee, Snake, Racket, OnePaperFlower, TestPaperFlower, Soap, TVBox, WaterBucket,
           TVRack, OldTV, DogFood, FoldingHammock, ClothesHorse);

/// The girl's actions.
NAMED_ENUM(EnumActionPlayer, None, MoveToHide, Lose, Win, TakeBathtup, IdleNearBathtup,
           IdleNearBathtupWithTest, Supprise, Wait, FindPosHide, MoveToHideNotReturn,
           LyingUnderTable, IdleNotTest, IdleTakePaperHolder, MoveGiveTest, Supprise_TurnFace,
           MoveAction, MoveActionAfterHideTest, DrawPaint, Sleep, ClimpUpHigh, HideTest_InBook,
           Sit_Wait, Sit_DrinkMilkTea, Sit_WithMilkTea, Sit_Surprise, Take_BranchTree, Run,
           BurnTest, Eat_Chicken, MoveToHideNotReturnLose, BBQChicken, PelletsTest, GiveToy,
           Trumpet, MoveToHideAndRun, PlayTrumpet, SootheBaby, ThrowTest, SitWithTestSurprise,
           SitWithTestWorry, FixWaterPipe, DrawerTest, WaitWithArtistHat, HarvestStrawberry,
           Hypnotize, Sit_Waken, Sit_Hide_Test, HoldHammer, UseGlue, UseWood, UseChain,
           Sit_DrawTest, Sit_DrawTest_Surprise, OrigamiArt, OrigamiSticky, Sit_PlayPiano,
           Sit_PlayPiano_Surprise, MoveHideTest_WaitOtherAction, JokeYoungBoy, JokeYoungBoyDone,
           IdleWithRespiratior, HideTestWithRespirator, CoveringNose, Fainting, Flagging,
           HideTest_Garbage, RedChemicalMixing, EmptyMixing, ExplodeFace, TipToedBeeHive,
           TipToedBeeHiveWithPPEFace, RunWithBee, IdleFindTestWithPPEFace, ReadMagazine,
           ReadMagazineWithFriend, ReadMagazineSurprise, Sit_PlayStation, Sit_PlayStationSurprise,
           UseTestLikeTrumpet, UseScrewdriver, TurnOffNewFan, GetRobot2, Moveback, HurtByTennisBall,
           SitWithTest_Fun, FindPosHide_WithMask, Wait_WithMask, MoveToHide_WithMask,
           Carry_TopDornik, Sit_TouchBirdNest, Sit_TouchBirdNestSurprise, Stand_TouchTheKite,
           Stand_TouchSurprise, Baseball_Ready, Baseball_Throw, PutoutBear, PutoutBearSurprise,
           StandWithTest, TouchCola, TransformIntoADog, HoldMagicWand, HoldMagicWand_2, HoldMayBug,
           UseInsectSpray, MakeFakeCandy, CoveringNoseHoleBadSock, CallTelephone,
           UseGlueWithEggShell, UseWateringCan, ThrowDistTest, HoldChiliSauce, MassageGrandPa,
           ReceiveCoin, Urinate, UseWateringCanFindTest, WearClothesForDummy, Nude_DrawFaceDummy,
           Nude_WearTourpee, Nude_Wait, Nude_FindPosHide, Nude_Win, Nude_Surprise, Nude_HideTest,
           Nude_HideTestDown, RunBack, JokeYogaBoy, Knocked, FallDownPool, SnakeAttack,
           ThrowTestAndWin, RobToy, ModeHideTestAndWin, MoveActionAndFindPos, FixWaterPipeHideTest);

/// The searcher's actions.
NAMED_ENUM(EnumAction, None, MoveFront, MoveBack, FindStand, FindSit, TurnFace, FoundTest,
           TurnFaceLeft_Right, NotFindTest, FoundTest_WC, FoundTest_Bathtup, Friend_0_RunAttack,
           FoundNearStand, WalkStomachache, InWC_Fun, FoundTest_WithHoney, BittenByAnts,
           FoundTest_InBook, Fear, FoundTest_WithPaint, FoundTest_Fire, RunWithVali,
           FoundTest_Water, Angry, FallingIntoAHole, FoundTest_InBlender, Wet, RemoveWood,
           RemoveChain, RemoveGlue, SoTired, UhhOahhh, Idle_Angry, Standup_Makeup, Idle_Funny,
           CoveringNose, Fainting, CareCat, Idle_Tired, NotFindShine_WithTest, MoveFront_WithTest,
           FaceExciting, Sit_PickTestBall, Sit_SortSmallTest, FoundTest_TapePaper, Stand_Scare,
           Run_CoverNose, Sit_FindTurnFace, Sit_FindTurnFaceSurprise, Sit_FindSticky,
           Sit_FindStickySad, FalloutbyMarbles, Found_DoubleTest, HugBabaFakeDie,
           HugBabaWithRoseSurprise, HugBabaWithRoseHoldTest, HugBabaWithRoseThrowTest, PinchEars,
           HitButtDummy, Stand_NearAngry, Knocked, FallDownPool, BreakTV, MoveFrontAndLose);

// The cast, numbered in the order listed: None is 0, Shine 1, Mama 2, Baba 3. A new character put
// at the end leaves the earlier numbers alone. Mama and Baba here are separate from the string
// tags of the same names in ObjectTag, by which objects know what they touch, so renaming one does
// not rename the other. The list does not follow the character classes one for one either: WexBoy,
// YoungBoy and YogaBoy have a value here, while Skydiver has none.
NAMED_ENUM(EnumCharacter, None, Shine, Mama, Baba, GrandFather, GrandMother, Friend_0, Man, Baby,
           Farmer, Boy_1, Boy_2, HarryStudent, PeterStudent, JohnStudent, MarkSecurity, WexBoy,
           YoungBoy, NobelBoy, TobranChil, MirellChil, AlcoholMan, Dornik, Pelvra, Referee,
           CelloMan, BigBirdMama, BigBirdBaba, Shipper, GreenBoy, OldWitch, MayBug, ChilBoy,
           ChilGirl, MedicalStaff, Dummy, YogaBoy, RogbyPlayer);

/// Messages on the event bus.
NAMED_ENUM(EventID, None, OnWin, OnLose, OnMoveToHide, OnSitReadNewspaper, MamaMakeup,
           CameraMoveFirstScreen, DogBowlHasBone, PlayerTakeRespiratior, FanTurnRight, Flagging,
           WexBoyFun, ReadyExploded, SmallSmoke, BigSmoke, BoxHasCat, RingBellWhenHasCat,
           PlayerPPEFace, GrandPaSleep, GrandPaAngry, MamaAngry, UseTool, UseRedButton, HasTest,
           ShineMoveBack, ShineHurtByTennisBall, RefereeBellyHug, RefereeWalkNormal,
           PeterWalkBellyHug, GrandPaGoByBicycle, ShineHasMask, FullMusicBand, TouchBirdNest,
           ShipperComeback, ShipperGiveFood, BabaHasFrogInPant, ShineThrowTestBall,
           BabaLookRocketFly, FanWithBadSock, GrandPaWalkCoverNose, HangerDrop, BigCarpetOpen,
           GreenBoySitEatHumburger, BabaStandScare, Friend_0MoveSeePicture2, Friend_0Fainting,
           CallMedicalStaff, Friend_0IntoBed, TVHasSexyCD, MamaPinchEars, MamaHitDummyButt,
           ShineRunBack, MamaRunBack, HasWater, CallNewFan, DogRunAngry, DogBowlHasFood, BackMenu,
           MamaTakesTest);

/// The sound effects, named as their files are.
NAMED_ENUM(Clip, win, lose, collect_Item, Test_miss, UI_Tap, tink, Angryfemalewhirr, Hey, wiz,
           fall2, punch3, punch4, kick, ding, maleAngry, girlyeah, find, doorOpen, shock1,
           resultDog, hurt2, hurt5, mamaRun, slip, suspense, suspense2, click, TransitionComplex,
           young_male_angry, result_hospitalcar, telephone, open, bell, eplosion, bee, sleep, burn,
           babaycry, wash, water, waterSupply, rocketFly, smoke, rodKata, magicpoison, gun, toilet,
           trash, drop, cut, pafu, fly, inwater, shokaki);

/// The pictures of the win and lose popups. The first 142 keep their numbers; after them come the
/// wins of the last levels and every further loss, `_2` for a level's second losing case and so on.
NAMED_ENUM(EnumIdSpriteResult, None, W001, W002, W003, W004, W005, W006, W007, W008, W009, W010,
           W011, W012, W013, W014, W015, W016, W017, W018, W019, W020, W021, W022, W023, W024, W025,
           W026, W027, W028, W029, W030, W031, W032, W033, W034, W035, W036, W037, W038, W039, W040,
           W041, W042, W043, W044, W045, W046, W047, W048, W049, W050, W051, W052, W053, W054, W055,
           W056, W057, W058, W059, W060, W061, W062, W063, W064, W065, W066, W067, W068, W069, W070,
           L001, L002, L003, L004, L005, L006, L007, L008, L009, L010, L011, L012, L013, L014, L015,
           L016, L017, L018, L019, L020, L021, L022, L023, L024, L025, L026, L027, L028, L029, L030,
           L031, L032, L033, L034, L035, L036, L037, L038, L039, L040, L041, L042, L043, L044, L045,
           L046, L047, L048, L049, L050, L051, L052, L053, L054, L055, L056, L057, L058, L059, L060,
           L061, L062, L063, L064, L065, L066, L067, L068, L069, L070, L069_2, W071, W072, W073,
           W074, L001_2, L002_2, L002_3, L003_2, L004_2, L005_2, L006_2, L006_3, L006_4, L007_2,
           L008_2, L009_2, L009_3, L010_2, L010_3, L011_2, L012_2, L013_2, L013_3, L014_2, L015_2,
           L015_3, L016_2, L017_2, L018_2, L019_2, L020_2, L021_2, L021_3, L022_2, L023_2, L023_3,
           L024_2, L025_2, L026_2, L027_2, L028_2, L029_2, L030_2, L030_3, L030_4, L031_2, L032_2,
           L033_2, L034_2, L035_2, L035_3, L036_2, L036_3, L036_4, L037_2, L038_2, L039_2, L040_2,
           L041_2, L041_3, L042_2, L043_2, L043_3, L043_4, L044_2, L044_3, L045_2, L046_2, L047_2,
           L048_2, L049_2, L050_2, L051_2, L052_2, L053_2, L054_2, L055_2, L056_2, L057_2, L058_2,
           L059_2, L060_2, L061_2, L062_2, L063_2, L064_2, L065_2, L066_2, L067_2, L068_2, L070_2,
           L071, L071_2, L072, L072_2, L073, L073_2, L074, L074_2);

// Names a level by its number counted from 1, while levelCur and the saved progress count from 0,
// so LoadLevel adds 1: index 0 gives LV001 and index 73 gives LV074. The name is also the file
// name, as in "Levels/LV001", so it has to keep its three digits. None takes the number 0 and is
// included in CountOf, which is why the loop in DataHint::Load starts at 1 and stops below the
// count. A value added at the end makes that loop visit one more level.
NAMED_ENUM(IDLEVEL, None, LV001, LV002, LV003, LV004, LV005, LV006, LV007, LV008, LV009, LV010,
           LV011, LV012, LV013, LV014, LV015, LV016, LV017, LV018, LV019, LV020, LV021, LV022,
           LV023, LV024, LV025, LV026, LV027, LV028, LV029, LV030, LV031, LV032, LV033, LV034,
           LV035, LV036, LV037, LV038, LV039, LV040, LV041, LV042, LV043, LV044, LV045, LV046,
           LV047, LV048, LV049, LV050, LV051, LV052, LV053, LV054, LV055, LV056, LV057, LV058,
           LV059, LV060, LV061, LV062, LV063, LV064, LV065, LV066, LV067, LV068, LV069, LV070,
           LV071, LV072, LV073, LV074);

// Runs parallel to IDLEVEL: DataHint::Load makes both from the same number, so 12 gives LV012
// together with HINT_LV012. The pairing rests on position alone, and a value put in or taken out
// here would shift every later hint against its level. The texts themselves are found through the
// level's name, as in "Levels/LV012.play", so the names in this list play no part in which file is
// read.
NAMED_ENUM(IDHINT, None, HINT_LV001, HINT_LV002, HINT_LV003, HINT_LV004, HINT_LV005, HINT_LV006,
           HINT_LV007, HINT_LV008, HINT_LV009, HINT_LV010, HINT_LV011, HINT_LV012, HINT_LV013,
           HINT_LV014, HINT_LV015, HINT_LV016, HINT_LV017, HINT_LV018, HINT_LV019, HINT_LV020,
           HINT_LV021, HINT_LV022, HINT_LV023, HINT_LV024, HINT_LV025, HINT_LV026, HINT_LV027,
           HINT_LV028, HINT_LV029, HINT_LV030, HINT_LV031, HINT_LV032, HINT_LV033, HINT_LV034,
           HINT_LV035, HINT_LV036, HINT_LV037, HINT_LV038, HINT_LV039, HINT_LV040, HINT_LV041,
           HINT_LV042, HINT_LV043, HINT_LV044, HINT_LV045, HINT_LV046, HINT_LV047, HINT_LV048,
           HINT_LV049, HINT_LV050, HINT_LV051, HINT_LV052, HINT_LV053, HINT_LV054, HINT_LV055,
           HINT_LV056, HINT_LV057, HINT_LV058, HINT_LV059, HINT_LV060, HINT_LV061, HINT_LV062,
           HINT_LV063, HINT_LV064, HINT_LV065, HINT_LV066, HINT_LV067, HINT_LV068, HINT_LV069,
           HINT_LV070);

// Names a background. LoadLevel builds the address from the number and not from the name, so BG7
// loads "BG/7": renaming a value changes nothing there, but moving it loads a different
// background. The root's listBGLevel holds one of these for each level index, and several levels
// may share one. For example, if the entry at index 4 is BG7, the fifth level is played in front
// of "BG/7". An entry left at None would ask for "BG/0".
NAMED_ENUM(IDBG, None, BG1, BG2, BG3, BG4, BG5, BG6, BG7, BG8, BG9, BG10);

/// Names a case: one branch of the search.
NAMED_ENUM(IDListStep, None, L1, L2, L3, L4, L5, L6, L7, L8, L9, L10);

/// Names a waypoint.
NAMED_ENUM(IDStep, None, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14, S15, S16, S17,
           S18, S19);

// None comes first, so a value-initialized result is neither a win nor a failure, and code that
// asks only whether it differs from Win would take an undecided step for a failed one. This is a
// type apart from StateGame, whose GameWin and GameLose describe the whole game, and one does not
// convert to the other by itself.
NAMED_ENUM(ResultStep, None, Win, Fail);

/// `None` is playing.
NAMED_ENUM(StateGame, None, GameWin, GameLose, Pause, Finding, ComingSoon);

/// The screens of a level, left to right.
NAMED_ENUM(ScreenPlay, None, S1, S2, S3, S4, S5);

/// What is up: the start panel, the level list or a level.
NAMED_ENUM(SCENENAME, None, Start, Menu, GamePlay);

/// A value's name is its preference key.
NAMED_ENUM(TYPE_TOGGLE, None, MUSIC, SOUND);

/// What a rewarded video pays for.
NAMED_ENUM(TypeAds, None, HintVideo, FullAnswerVideo, SkipLevel);

/// The occasion of an interstitial.
NAMED_ENUM(TypeInterstitial, NewGame, QuitGame, GameWin, GameLose, Home);

}  // namespace tarnwick
