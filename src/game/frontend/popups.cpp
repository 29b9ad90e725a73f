/*
 * Runs the popups that belong to a level: its results, the pause, the notice after the last level
 * and the picked-up item. The buttons mostly hand over to the game manager or take a back step,
 * which in turn calls EventExit or EventPickup here. The ways out to the level list meet in
 * PopupPause::BackToMenu, which other popups call even when the pause popup is not open. SetData
 * has to run before a popup's picture, sound or exit step can rely on what it chose.
 */
#include "game/frontend/popups.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/data/constants.h"
#include "game/frontend/level_list.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/level/game_manager.h"

namespace tarnwick {

REGISTER(PopupWinGame, {"Button_Retry", &PopupWinGame::Button_Retry},
         {"Button_Menu", &PopupWinGame::Button_Menu});
REGISTER(PopupFailGame, {"Button_Skip", &PopupFailGame::Button_Skip},
         {"Button_Replay", &PopupFailGame::Button_Replay});
REGISTER(PopupPause, {"Button_Resume", &PopupPause::Button_Resume},
         {"Button_Exit", &PopupPause::Button_Exit}, {"Button_Retry", &PopupPause::Button_Retry},
         {"Button_Setting", &PopupPause::Button_Setting},
         {"Button_OtherStage", &PopupPause::Button_OtherStage});
REGISTER(PopupCommingSoon, {"Button_Menu", &PopupCommingSoon::Button_Menu});
REGISTER(PopupPickupObject, {"Button_OK", &PopupPickupObject::Button_OK});

void ResultPanel::Declare(Fields& f) {
  PanelBase::Declare(f);
  f.Required(FIELD(imgSource));
}

const Image& ResultPanel::Photo() const { return *imgSource; }

void ResultPanel::LoadResult() {
  idSpriteResult = Manager().GetIdSpriteResult();
  // Leaves imgSource untouched, and objResult as well.
  if (idSpriteResult == EnumIdSpriteResult::None) return;
  ObjectPooling::GetSpriteResult(idSpriteResult, *this, [this](Asset<Picture> picture) {
    // The root takes its copy first, because the next line moves the handle away.
    Root().objResult = picture;
    imgSource->Show(std::move(picture));
  });
}

void PopupWinGame::Button_Retry() { Manager().Button_Replay(); }

void PopupWinGame::Button_Menu() {
  PlaySoundFX(Clip::UI_Tap);
  Manager().popupPause->BackToMenu();
}

void PopupFailGame::Awake() { audioSource = object().Get<AudioSource>(); }

void PopupFailGame::SetData() {
  // The exchange gives false on the first call and true from then on. Later losses therefore keep
  // both the picture and the idSpriteResult that PlaySound goes by.
  if (!std::exchange(isSetData, true)) LoadResult();
}

void PopupFailGame::PlaySound() {
  const auto play = [this](Clip clip) { ObjectPooling::SoundManager->PlayOn(*audioSource, clip); };
  switch (idSpriteResult) {
    using enum EnumIdSpriteResult;
    case L001:
    case L012:
    case L030:
    case L030_2:  // The mop clatters down as the caddy does.
    case L044:
      play(Clip::fall2);
      // These cases have a second sound routine to start; the others play one clip or none.
      return Run(DelaySoundFail());
    case L010:
      return play(Clip::resultDog);
    case L028:
      return play(Clip::result_hospitalcar);
    case L033:
      return play(Clip::bee);
    case L040:
    case L070:
    case L070_2:  // The same snake, out of the hole.
      return play(Clip::shock1);
    default:
      return;
  }
}

void PopupFailGame::Button_Skip() { Manager().Button_Skip(); }
void PopupFailGame::Button_Replay() { Manager().Button_Replay(); }

void PopupPause::Button_Retry() {
  // The back step comes first: it takes the pause popup off the stack and lifts its pause before
  // the level is replayed.
  ObjectPooling::MainMenu->BackClick();
  Manager().Button_Replay();
  Root().CheckAndShowAdsInterstitialAd(TypeInterstitial::NewGame);
}

void PopupPause::Button_Setting() { Manager().Button_Setting(); }

void PopupPause::Button_OtherStage() {
  TapAndGoBack();
  BackToMenu();
}

// The order matters. The level is released and its scene unloaded before the menu returns, and
// ShowCanvas builds the list that CurentLevel then slides. After the unload no member of this
// popup may be used, as it goes with the level.
void PopupPause::BackToMenu() {
  ObjectPooling::SoundManager->PlaySoundBG();
  Root().CheckAndShowAdsInterstitialAd(TypeInterstitial::Home);
  Root().ReleaseLevel();
  Scenes::Get().Unload(ObjectTag::Scene_GamePlay);
  ObjectPooling::MainMenu->ShowCanvas();
  ObjectPooling::MainMenu->uILevelManager->CurentLevel(Root().levelCur);
}

void PopupCommingSoon::SetData() {
  BounceIn();
  Manager().m_stateGame = StateGame::GameWin;
  ObjectPooling::SoundManager->FadeSoundBg();
  PlaySoundFX(Clip::win);
}

void PopupCommingSoon::EventExit() {
  // Leaving waits for the end of the bounce, since BackToMenu unloads the level that this popup
  // belongs to.
  BounceOut([] { Manager().popupPause->BackToMenu(); });
}

void PopupPickupObject::Declare(Fields& f) {
  BouncingPanel::Declare(f);
  f.Required(FIELD(imgIconObject));
  f.Required(FIELD(btnOk));
}

void PopupPickupObject::SetData(EnumObject item) {
  // Kept for EventPickup, which must know the item once the popup closes.
  enumObjectOld = item;
  imgIconObject->Show(ObjectPooling::GetSpriteObject(item));
  imgIconObject->SetNativeSize();
}

void PopupPickupObject::OpenAnim() {
  // The button takes no taps until the opening bounce is over.
  btnOk->SetInteractable(false);
  BounceIn([this] { btnOk->SetInteractable(true); });
}

void PopupPickupObject::EventPickup() {
  btnOk->SetInteractable(false);
  // This bounce kills an opening one that is still running, along with its ending, so the button
  // is not enabled again. Play resumes first, and only a rope or a coin then leads to the extra
  // check.
  BounceOut([this] {
    Manager().Resume(PausedBy::Pickup);
    if (IsOneOf(enumObjectOld, EnumObject::SmallRope, EnumObject::Coin)) {
      Manager().CheckSmallRopeCoin();
    }
  });
}

}  // namespace tarnwick
