/*
 * Drives the dog through tables for simple changes and through code where other props are
 * involved. A drop or event changes the state, and ChangeAnim and the registered Enter methods
 * then start runs or hide objects. A thrown disc sends him from Stand_FunFace through Run_FunFace
 * to Run_WithDiscTest, where the searcher's FindSit brings him back. RunToBowl leads through
 * RunFindClosetOrBowl to EndRun, which settles on the bone or the closet.
 */
#include "game/props/base/dog.h"

#include "game/prelude.h"
#include "game/props/base/broken_disc.h"
#include "game/props/base/dog_bowl.h"
#include "game/props/click/mini_closet.h"

namespace tarnwick {

REGISTER(Dog, "Dog_IdleFMS", "DogIdleWithSholeFMS", "DogFunFMS", {"DogAngryFMS", &Dog::EnterAngry},
         "DogBiteTestFMS", "DogEatChickenFMS", "DogEatChickenWithTestFMS", "DogBiteClosetFMS",
         "DogPullingFMS", "DogStand_FaceFunFMS", {"DogBiteBoneFMS", &Dog::EnterBiteBone},
         {"DogRunFMS", &Dog::EnterRun}, {"DogRun_FunFaceFMS", &Dog::EnterRun_FunFace},
         {"DogRunWithDiscTestFMS", &Dog::EnterRun_WithDiscTest});

namespace {

template <class T>
bool Holds(const Level& level) {
  bool found = false;
  level.object().ForEachInTree([&](const Object& object) { found = found || object.Get<T>(); });
  return found;
}

}  // namespace

Dog::Dog() {
  looks = {{RunToBowl, "Run"}};
  drops = {{IdleWithShole, EnumObject::Ball, Idle},
           {Angry, EnumObject::ChickenFoodDone, EatChicken},
           {Angry, EnumObject::Test, BitesTest},
           {EatChicken, EnumObject::Test, EatChickenWithTest}};
  touches = {{Run_WithDiscTest, EnumAction::FindSit, Stand_FunFace},
             {EatChickenWithTest, EnumAction::FindSit, Angry}};
  forgets = Forgets::Never;
}

void Dog::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(targetDog));
  f.Optional(FIELD(objShole));
  f.Optional(FIELD(objBrokenDisc));
}

void Dog::Check() {
  Super::Check();
  if (!IsInLevel()) return;
  if (Is(IdleWithShole) && !objShole) Complain("IdleWithShole needs an objShole");

  const bool fetches = Takes(EnumObject::BrokenDisc);
  if (fetches || Is(Run_FunFace)) ExpectWalk(Run_FunFace);
  if (fetches || Is(Run_FunFace, Run_WithDiscTest)) ExpectWalk(Run_WithDiscTest);
  if (fetches && objBrokenDisc) objBrokenDisc->ExpectWalk(BrokenDiscState::Fly);

  if (!Is(Pulling, RunToBowl)) return;
  // A bowl and a closet together give the run a target; otherwise targetDog must be set
  // beforehand.
  if (Holds<DogBowl>(level()) && Holds<MiniCloset>(level())) {
    ExpectPos(Angry);
  } else if (!targetDog) {
    Complain("his run needs a DogBowl and a MiniCloset, or a targetDog");
  }
}

void Dog::Start() {
  // The bowl posts this for food as well as for a bone, and passes the spot where he should stand.
  Listen<Ref<Object>>(EventID::DogBowlHasBone, [this](Ref<Object> place) {
    if (!Is(BiteCloset)) return;
    Become(GnawBones);
    object().SetPosition(place->Position());
    DepthFromHeight();
  });
  // He heeds the parameter, not the event; the fan posts these without one.
  const auto changeStatus = [this](const EventParam& param) {
    const EventID* id = std::get_if<EventID>(&param);
    // Either event takes him out of Angry, so a later one is ignored unless he is Angry again.
    if (!id || !Is(Angry)) return;
    if (*id == EventID::DogRunAngry) Become(Run);
    if (*id == EventID::DogBowlHasFood) Become(Run_FunFace);
  };
  for (EventID id : {EventID::DogRunAngry, EventID::DogBowlHasFood}) {
    EventDispatcher::Instance().RegisterListener(id, *this, changeStatus);
  }
  Super::Start();
}

void Dog::ChangeAnim() {
  Super::ChangeAnim();
  if (Is(IdleWithShole)) objShole->SetActive(false);
  if (Is(EatChicken, EatChickenWithTest)) fed_ = true;
  if (Is(RunToBowl)) Guarded([this] { RunFindClosetOrBowl(); });
}

void Dog::ShowTest() {
  // Asked before Super::ShowTest, since the drops table there moves him to Idle and Dropped would
  // no longer match.
  if (Dropped(IdleWithShole, EnumObject::Ball)) objShole->SetActive(true);
  if (Dropped(Angry, EnumObject::Test)) AlarmGirl();
  if (!Dropped(Stand_FunFace, EnumObject::BrokenDisc)) return Super::ShowTest();

  if (objBrokenDisc) {
    objBrokenDisc->SetActive();
    objBrokenDisc->FlyToDog();
  }
  Become(Run_FunFace);
  SetPos();
}

// A bone wins over the closet. If neither case applies, targetDog keeps the value it had.
void Dog::RunFindClosetOrBowl() {
  const auto bowl = FindObjectOfType<DogBowl>();
  const auto closet = FindObjectOfType<MiniCloset>();
  if (bowl && bowl->HasBone()) {
    targetDog = bowl->posDog;
  } else if (bowl && closet) {
    targetDog = closet->posDogIdle;
  }
  Animate().Move(targetDog->Position(), 2).Then([this] { EndRun(); });
  // Last, so that a run that could not start does not lock the camera for good.
  Manager().LockButtonCamera();
}

// The bone is looked for again, because the bowl may have gained one during the run. Without a
// bowl he stays in RunToBowl.
void Dog::EndRun() {
  Manager().UnlockButtonCamera();
  const auto bowl = FindObjectOfType<DogBowl>();
  if (!bowl) return;
  if (bowl->HasBone()) return Become(GnawBones);

  if (const auto closet = FindObjectOfType<MiniCloset>()) {
    using Closet = MiniCloset::StatusObject;
    // The test survives his arrival: CloseHasTest becomes CloseHasTestDog, and any other state
    // becomes CloseHasDog.
    closet->Become(closet->statusCur == Closet::CloseHasTest ? Closet::CloseHasTestDog
                                                             : Closet::CloseHasDog);
  }
  Become(BiteCloset);
}

void Dog::EnterAngry() {
  // ChangeAnim sets the flag when he starts to eat, so it already holds when a touch returns him
  // from EatChickenWithTest to Angry.
  if (fed_) SetShown(object().Find("wish"), false);
}

void Dog::EnterBiteBone() {
  if (const auto bowl = FindObjectOfType<DogBowl>()) SetShown(bowl->objBone, false);
}

void Dog::EnterRun() {
  if (targetDog) Face(targetDog->Position().x);
}

void Dog::EnterRun_FunFace() {
  Walk(3, Turn::First).Then([this] { Become(Run_WithDiscTest); });
}

void Dog::EnterRun_WithDiscTest() { Walk(1, Turn::First); }

}  // namespace tarnwick
