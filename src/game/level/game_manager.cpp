/*
 * Carries one level from loading to its end. `Start` launches `DelayLoadLevel`, which waits for
 * the level and sets it going; after that `m_stateGame` moves between `None` and `Pause`, on to
 * `Finding`, and to a win or a loss. `ChooseCase` has to come before `StartFindTest`, which sends
 * the searcher after the chosen case. Both endings pass through `End`, which lets only the first
 * one in.
 */
#include "game/level/game_manager.h"

#include "base/log.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "game/characters/family/mama.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/frontend/popups.h"
#include "game/level/drag_drop.h"
#include "game/level/level.h"
#include "game/level/tutorial.h"
#include "game/player/player_controller.h"
#include "game/services/ads_controller.h"
#include "game/services/analytics_log_event.h"
#include "platform/preferences.h"

namespace tarnwick {

REGISTER(GameManager, {"Button_Next", &GameManager::Button_Next},
         {"Button_Pre", &GameManager::Button_Pre}, {"Button_Replay", &GameManager::Button_Replay},
         {"Button_NextGame", &GameManager::Button_NextGame},
         {"Button_Skip", &GameManager::Button_Skip}, {"Button_Menu", &GameManager::Button_Menu},
         {"Button_ViewHint", &GameManager::Button_ViewHint},
         {"Button_Setting", &GameManager::Button_Setting},
         {"Button_Language", &GameManager::Button_Language});

PlayerController& Girl() { return *Manager().playerController; }
Mama& Searcher() { return *Manager().mamaController; }

void GameManager::Declare(Fields& f) {
  f.Required(FIELD(playerController));
  f.Required(FIELD(mamaController));
  f.Required(FIELD(posIdle));
  f.Required(FIELD(objTest));
  f.Required(FIELD(objNotTouch));
  f.Required(FIELD(btnNext));
  f.Required(FIELD(btnPre));
  f.Required(FIELD(txtLevel));
  f.Required(FIELD(tutorial));
  f.Required(FIELD(dragDropContainer));
  // Kept as a template: `AddSlot` builds a new slot from it for each item.
  f.Required(FIELD(dragDropObject));
  f.Required(FIELD(popupFailGame));
  f.Required(FIELD(popupWinGame));
  f.Required(FIELD(popupPickupObject));
  f.Required(FIELD(popupPause));
  f.Required(FIELD(popupHint));
  f.Required(FIELD(popupComming));
  f.Optional(FIELD(speedCam));
  f.Optional(FIELD(posCamNext));
  f.Optional(FIELD(posCamNextBg));
}

void GameManager::Awake() {
  // `Manager()`, `Girl()` and `Searcher()` all go through this, so they can be used only from here
  // on.
  THIS = this;
  // Until somebody else alarms the girl, it is her mother she minds.
  posOtherCharacter = &mamaController->object();
  UnlockTouchScreen();
}

void GameManager::Start() {
  Root().SetCamCurrent();
  AddSlot(EnumObject::Test);
  log::Debug("Level [{}] is playing...", Root().levelCur);
  Run(DelayLoadLevel());

  // Only for the first level, and only while no `Tutorial` key has been stored.
  if (levelCur && Root().levelCur == 0 && !Preferences::Get().HasKey(ObjectTag::Tutorial)) {
    tutorial->StartTutorial();
    ObjectPooling::AdsController->HideBanner();
  }
}

// Looks for the level once a frame until it is done. With no loading at all, it goes straight to
// the error branch below.
Routine GameManager::DelayLoadLevel() {
  const auto loading = Root().objLevel;
  while (loading && !loading->isDone) co_await NextFrame();
  levelCur = loading && loading->root ? loading->root->Get<Level>() : nullptr;
  if (!levelCur) {
    // A fallback name for the log, replaced by the document's real place if that can be read.
    std::string file = Root().LevelAddress() + ".yaml";
    try {
      file = Assets::Get().Document(Root().LevelAddress()).Where();
    } catch (const ContentError&) {
      // Unreadable: that has been logged already, with the reason.
    }
    log::Error("{}: {} cannot be played{}; back to the menu", file, NameOf(Root().iDLEVEL),
               loading && loading->root ? " without a Level" : "");
    co_await NextFrame();
    popupPause->BackToMenu();
    co_return;
  }
  levelCur->SetData();
  Clock::Get().timeScale = 1;
  LogLevelEvent("PLAY_LEVEL_");
  txtLevel->SetParameter("VALUE", LevelLabel(Root().levelCur));
  Root().InvokeLevelSpace();
  Root().ResetLevelSectionTime();
}

void GameManager::OnFocusChanged() { dragDropContainer->InitializeDragDrop(); }

// The number counts from 1 and has three digits: index 0 gives `PLAY_LEVEL_001`. Without the
// analytics object nothing is sent.
void GameManager::LogLevelEvent(std::string_view prefix) {
  if (!ObjectPooling::AnalyticsLogEvent) return;
  ObjectPooling::AnalyticsLogEvent->LogEventWithString(
      fmt::format("{}{:03}", prefix, Root().levelCur + 1));
}

// The flag stops taps in code and the object covers the screen, so the two change together. A drag
// that is already under way is cancelled too.
void GameManager::NotTouchScreen() {
  canClickAction = true;
  objNotTouch->SetActive(true);
  dragDropContainer->CancelDrag();
}

void GameManager::UnlockTouchScreen() {
  canClickAction = false;
  objNotTouch->SetActive(false);
}

// Each reason is one bit, so pausing twice for the same reason needs only one `Resume`. `Menu` and
// `Hint` together give 2 | 4 = 6; when `Hint` lets go, 2 is left and play stays paused. During a
// search or after an ending the bit is still noted, but the state does not change.
void GameManager::Pause(PausedBy reason) {
  pausedBy_ |= 1u << static_cast<int>(reason);
  if (m_stateGame == StateGame::None) m_stateGame = StateGame::Pause;
}

void GameManager::Resume(PausedBy reason) {
  pausedBy_ &= ~(1u << static_cast<int>(reason));
  if (m_stateGame == StateGame::Pause && pausedBy_ == 0) m_stateGame = StateGame::None;
}

void GameManager::WhenNotPaused(std::function<void()> step) {
  Run(DelayUntilResumed(std::move(step)));
}

// Waits only for `Pause` to end, which a search or an ending can also bring about, so a step that
// needs open play must check the state itself. `step` is taken by value because the routine may
// outlive its caller.
Routine GameManager::DelayUntilResumed(std::function<void()> step) {
  while (m_stateGame == StateGame::Pause) co_await NextFrame();
  step();
}

// Keeps a copy of the case. An id that the level does not have empties `caseStepCur`, and
// `StartFindTest` then ends in a loss.
void GameManager::ChooseCase(IDListStep id) {
  idListStepChoose = id;
  const CaseStep* found = levelCur->GetCaseStep(id);
  caseStepCur = found ? std::optional(*found) : std::nullopt;
}

EnumIdSpriteResult GameManager::GetIdSpriteResult() const {
  return caseStepCur ? caseStepCur->idSpriteResult : EnumIdSpriteResult::None;
}

// May begin during a pause: `Finding` replaces `Pause`, and a later `Resume` no longer changes the
// state.
void GameManager::StartFindTest() {
  log::Debug("StartFindTest");
  if (m_stateGame == StateGame::Finding || IsOver()) return;
  m_stateGame = StateGame::Finding;
  LockButtonCamera();
  NotTouchScreen();
  // True means that the searcher is on her way. Otherwise nothing would ever end the search, so
  // the level is lost at once.
  if (caseStepCur && mamaController->RunToTarget(*caseStepCur)) return;

  levelCur->Complain("the search began with no usable case (" + NameOf(idListStepChoose) + ")");
  popupFailGame->SetData();
  OpenFailGame();
}

// False if the level is already over. The callers then stop, so a win arriving after a loss plays
// no sound, logs nothing and opens no popup.
bool GameManager::End(StateGame ending) {
  if (IsOver()) return false;
  m_stateGame = ending;
  dragDropContainer->CancelDrag();
  ObjectPooling::SoundManager->FadeSoundBg();
  return true;
}

void GameManager::OpenWinGame() {
  if (!End(StateGame::GameWin)) return;
  PlaySoundFX(Clip::win);
  LogLevelEvent("WIN_LEVEL_");
  // Progress is stored under the level's own id less one, not under `Root().levelCur`.
  Root().SetDataUser(static_cast<int>(levelCur->idLevel) - 1);
  Root().CheckAndShowAdsInterstitialAd(TypeInterstitial::GameWin);
  popupWinGame->SetButton();
  popupWinGame->OpenUI();
}

void GameManager::OpenFailGame() {
  if (!End(StateGame::GameLose)) return;
  PlaySoundFX(Clip::lose);
  LogLevelEvent("LOSE_LEVEL_");
  Root().CheckAndShowAdsInterstitialAd(TypeInterstitial::GameLose);
  popupFailGame->PlaySound();
  popupFailGame->OpenUI();
}

}  // namespace tarnwick
