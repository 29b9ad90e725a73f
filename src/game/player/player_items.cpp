/*
 * Plays out the sequels of her item actions, mostly a second after the action starts. Other
 * characters and props are looked up when needed and skipped if the level has none.
 */
#include "engine/scene/world.h"
#include "game/characters/family/baba.h"
#include "game/characters/secondary/young_boy.h"
#include "game/player/shine.h"
#include "game/props/base/paper_flowers.h"

namespace tarnwick {

using enum EnumActionPlayer;

void Shine::DelayTakePaperHolder() {
  Later([] {
    // Tested when the second is over, so it's the state at that moment that counts.
    if (Baba::THIS && Baba::THIS->statusCur == BabaState::InWC_Fun)
      Baba::THIS->Become(BabaState::InWC_Worry);
  });
  DelayFindPosHide();
}

void Shine::DelayGetChickenFoodDone() {
  Later([this] {
    Unblock();
    Manager().PopupPickup(EnumObject::ChickenFoodDone);
    ChangeAnim(FindPosHide);
  });
}

void Shine::DelayGetFakeCandy() {
  DelayWorry();
  Later([] { Manager().PopupPickup(EnumObject::FakeCandy); });
}

void Shine::DelayOrigamiSticky() {
  // `ChangeAnim` overwrites both spots, so they are passed on to keep her place and facing.
  Later([this] { ChangeAnim(OrigamiSticky, posCur, posHide); });
}

void Shine::DelayThrowTestBall() {
  Later([this] {
    PostEvent(EventID::ShineThrowTestBall);
    ChangeAnim(Baseball_Throw);
  });
}

void Shine::ShowTestInFlowers() {
  if (const auto flowers = FindObjectOfType<PaperFlowers>()) SetShown(flowers->objTest, true);
}

void Shine::EnterJokeYoungBoy() {
  SetPosAction();
  if (const auto boy = FindObjectOfType<YoungBoy>()) {
    // Her own object as the spot: `SetPosParent` ignores it, so she stays put while the pair still
    // gives the direction to turn.
    posCur = &object();
    posHide = &boy->object();
  }
  Flip_Charater_HideTest();
  Block();
  Later([this] { ChangeAnim(JokeYoungBoyDone, posCur, posHide); });
}

void Shine::EnterJokeYoungBoyDone() {
  SetPosAction();
  Flip_Charater_HideTest();
  if (const auto boy = FindObjectOfType<YoungBoy>()) boy->ChangeAnimHurt();
  Block();
  // Once the test is hidden she idles without it; otherwise she looks for a hiding place again.
  hideTestDone ? DelayWorry() : DelayFindPosHide();
}

}  // namespace tarnwick
