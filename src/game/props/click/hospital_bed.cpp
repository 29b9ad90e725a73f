/*
 * A tap draws the curtain back, either baring a free bed, which then takes drops, or starting the
 * routine that wakes the boy and sends him running. A test dropped on the empty bed is shut in as
 * CloseWithTest, and one dropped after the doll as CloseWithParadigm. The searcher's FindStand
 * opens both, but the test comes into view only in the first.
 */
#include "game/characters/secondary/boy_2.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(HospitalBedState, None, Idle, CloseByCurtain, OpenWithTest, OpenWithParadigm,
           OpenWithBoySleep, OpenWithBoyWakeup, CloseWithParadigm, CloseWithBoySleep,
           CloseWithTest);

/// A sickbay bed behind a curtain. It may be free, or a boy may be asleep in it.
class HospitalBed : public ReactiveProp<HospitalBedState, ObjectToClick> {
  using enum HospitalBedState;

 public:
  HospitalBed() {
    looks = {{Idle, "Empty"},
             {CloseByCurtain, "Curtain"},
             {CloseWithParadigm, "Curtain"},
             {CloseWithBoySleep, "CurtainAsleep"},
             {CloseWithTest, "Curtain"},
             {OpenWithTest, "WithTest"},
             {OpenWithParadigm, "WithDoll"},
             {OpenWithBoySleep, "BoyAsleep"},
             {OpenWithBoyWakeup, "BoyAwake"}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(boy_2inBed));
    Needed(f, FIELD(posRun));
  }

  void ClickAction() override {
    if (!Is(CloseByCurtain, CloseWithBoySleep)) return;
    canPickup = true;
    PlaySoundFX(Clip::click);
    if (Is(CloseByCurtain)) return Become(Idle);
    Become(OpenWithBoySleep);
    Girl().PlayListAction(listAction);
    // The state has already left CloseWithBoySleep, so another tap cannot start a second routine.
    Run(DelayBoyRunAngry());
  }

  Routine DelayBoyRunAngry() {
    co_await Seconds(GameConstant::timeDelay);
    Become(OpenWithBoyWakeup);
    co_await Seconds(GameConstant::timeDelay);
    // With no boy linked the routine stops here and the bed stays in OpenWithBoyWakeup.
    if (!boy_2inBed) co_return;
    Manager().posOtherCharacter = &boy_2inBed->object();
    boy_2inBed->RunAngry(posRun);
    BecomeLater(Idle);
  }

  void ShowTest() override {
    if (Dropped(Idle, EnumObject::Paradigm)) {
      Become(OpenWithParadigm);
    } else if (Dropped(Idle, EnumObject::Test)) {
      Become(OpenWithTest);
      BecomeLater(CloseWithTest);
    } else if (Dropped(OpenWithParadigm, EnumObject::Test)) {
      // The bed keeps its doll look until the curtain closes, as no state shows doll and test
      // together.
      BecomeLater(CloseWithParadigm);
    }
  }

  void OnSearcherTouch(EnumAction action) override {
    if (!FirstTouch(Is(CloseWithTest, CloseWithParadigm) && action == EnumAction::FindStand))
      return;
    // The doll covers for the test, and the bed is back in the state that accepts another one.
    if (Is(CloseWithParadigm)) return Become(OpenWithParadigm);
    Become(OpenWithTest);
    // The find is shown briefly and the bed is then free again: CloseWithTest, OpenWithTest, Idle.
    BecomeLater(Idle);
  }

  Ref<Boy_2> boy_2inBed;
  /// Where he lands when he jumps out.
  Ref<Object> posRun;
};

REGISTER(HospitalBed);

}  // namespace tarnwick
