/*
 * Answers the buttons of the level screen: paging the camera between the two screens of the room,
 * moving between levels, and opening the popups. Changes of level go through `LoadLevel`, which
 * sets `Root().levelCur` and clears away the old result before it loads. Where there is no next
 * level, the coming-soon popup opens instead.
 */
#include "base/log.h"
#include "engine/draw/camera.h"
#include "game/core/event_dispatcher.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/data/constants.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/frontend/popups.h"
#include "game/level/game_manager.h"
#include "game/level/level.h"
#include "game/services/ads_controller.h"
#include "platform/preferences.h"

namespace tarnwick {
namespace {

// Counted on the index of the next level, so the prompt is due on the way to index 5, 10 and so
// on, until a `RateShow` key is stored.
constexpr int kLevelsBetweenRatePrompts = 5;

}  // namespace

void GameManager::Button_Next() { Page(ScreenPlay::S2); }
void GameManager::Button_Pre() { Page(ScreenPlay::S1); }

void GameManager::Page(ScreenPlay to) {
  // A second press during a pan is dropped; otherwise two tweens would pull at the same camera.
  if (cannotMoveCam || canClickMoveCam || screenPlayCur == to) return;
  canClickMoveCam = true;
  // Changes when the pan starts, not when it arrives.
  screenPlayCur = to;
  const bool toFirst = to == ScreenPlay::S1;
  // Unscaled, so a pan also runs while the clock's `timeScale` is 0.
  const auto pan = [&](Object& camera, float secondScreen) -> Tween& {
    return Animate(camera)
        .MoveX(toFirst ? 0 : secondScreen, speedCam)
        .With(Ease::Linear)
        .Unscaled();
  };
  pan(*Root().cameraBg, posCamNextBg);
  // Both pans last `speedCam`, so the end of this one stands for both. The arrows swap only on
  // arrival, and `toFirst` is captured by value because `Page` has returned by then.
  pan(*Root().cameraMain, posCamNext).Then([this, toFirst] {
    btnNext->SetActive(toFirst);
    btnPre->SetActive(!toFirst);
    canClickMoveCam = false;
    if (toFirst) PostEvent(EventID::CameraMoveFirstScreen);
  });
}

// The height grows with the aspect, so the width in sight stays the same. A screen of 1080 by 1920
// gives a half height of 9 and a step of 9.6; at 1080 by 2160 the aspect is 2 and they become
// 10.125 and 10.8. This replaces the `posCamNext` read from the content.
void GameManager::ChangeCameraSize(Vec2 screen) {
  constexpr float valueNormal = 1.777778f, valueSizeCam = 9, valueposCamNext = 9.6f;
  const float aspect = screen.y / screen.x;
  log::Debug("{} / {} = {}", screen.y, screen.x, aspect);
  Ref(Root().cameraMain->Get<Camera>())->halfHeight = valueSizeCam * aspect / valueNormal;
  posCamNext = valueposCamNext * aspect / valueNormal;
}

// Indices start at 0: with 30 levels, 29 is the last.
bool GameManager::IsLastLevel() const { return Root().levelCur >= Root().sumLevel - 1; }

// `End` faded the music out, so it is started again here. The same index is allowed and replays
// the level.
void GameManager::LoadLevel(int index) {
  if (index != Root().levelCur) log::Debug("Level [{}] was chosen.", index);
  Root().levelCur = index;
  Root().objResult = nullptr;
  popupWinGame->CloseUI();
  popupFailGame->CloseUI();
  ObjectPooling::SoundManager->PlaySoundBG();
  LoadCurrentLevel();
}

// Leaves `Root().levelCur` alone, so the player is still on the last level.
void GameManager::OpenComingSoon() {
  popupWinGame->CloseUI();
  popupFailGame->CloseUI();
  Root().objResult = nullptr;
  popupComming->SetData();
  popupComming->OpenPanel(PanelOpenType::Stacked);
}

void GameManager::Button_Replay() {
  PlaySoundFX(Clip::UI_Tap);
  LogLevelEvent("REPLAY_LEVEL_");
  LoadLevel(Root().levelCur);
}

void GameManager::Button_NextGame() {
  if (IsLastLevel()) return OpenComingSoon();
  const int next = Root().levelCur + 1;
  if (next % kLevelsBetweenRatePrompts == 0 && !Preferences::Get().HasKey(ObjectTag::RateShow)) {
    PopupRate& rate = *ObjectPooling::AdsController->popupRate;
    rate.SetData();
    rate.OpenPanel(PanelOpenType::Transient);
  }
  PlaySoundFX(Clip::UI_Tap);
  LoadLevel(next);
}

// Only asks for the ad; the level itself is skipped in `Button_SkippSuccess`.
void GameManager::Button_Skip() {
  PlaySoundFX(Clip::UI_Tap);
  ObjectPooling::AdsController->ShowRewardedAd(TypeAds::SkipLevel);
}

void GameManager::Button_SkippSuccess() {
  Root().SetDataUser(static_cast<int>(levelCur->idLevel) - 1);
  // Must come before `LoadLevel`, which changes the index that the event's name is made from.
  LogLevelEvent("SKIP_LEVEL_");
  if (IsLastLevel()) return OpenComingSoon();
  LoadLevel(Root().levelCur + 1);
}

void GameManager::Button_Menu() {
  PlaySoundFX(Clip::UI_Tap);
  // Each popup pauses under its own reason, so closing one does not resume play under another. A
  // search that is running goes on.
  Pause(PausedBy::Menu);
  popupPause->OpenPanel(PanelOpenType::Stacked);
}

void GameManager::Button_ViewHint() {
  PlaySoundFX(Clip::UI_Tap);
  popupHint->OpenPanel(PanelOpenType::Stacked);
  popupHint->LoadDataHint();
  Pause(PausedBy::Hint);
}

void GameManager::Button_Setting() {
  PlaySoundFX(Clip::UI_Tap);
  ObjectPooling::MainMenu->m_popupSetting->OpenPanel(PanelOpenType::Transient);
}

void GameManager::Button_Language() {
  PlaySoundFX(Clip::UI_Tap);
  PopupLanguage& language = *ObjectPooling::MainMenu->m_popupSetting->popupLanguage;
  language.OpenPanel(PanelOpenType::Transient);
  language.SetData();
}

}  // namespace tarnwick
