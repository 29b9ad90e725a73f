/*
 * Keeps the one root object that outlasts scene changes, with the player's progress, the current
 * level and the pacing of interstitials. Awake claims THIS and reads the saved progress. A level
 * then passes through LoadLevel, which starts two loads and holds them back, IsLevelReady, which
 * tells when both can appear, and ShowLevel, which attaches them to this object and lets them go.
 * ReleaseLevel drops the old pair and has to come before the next LoadLevel, which overwrites both
 * pointers.
 */
#include "game/core/object_pooling.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "game/core/event_dispatcher.h"
#include "game/data/constants.h"
#include "game/services/ads_controller.h"
#include "game/services/my_remote_config.h"
#include "platform/preferences.h"

namespace tarnwick {
namespace {

/// Halfway between the background camera's two screens.
constexpr Vec2 kBackgroundPosition{3.2f, 0};

}  // namespace

REGISTER(ObjectPooling);

void ObjectPooling::Declare(Fields& f) {
  f.Required(FIELD(sumLevel));
  f.Required(FIELD(listBGLevel));
  f.Required(FIELD(cameraMain));
  f.Required(FIELD(cameraBg));
  f.Optional(FIELD(showDebugLog));
  // This also rules out an empty list, for which the clamp in LoadLevel would give -1 as an index.
  if (sumLevel < 1 || sumLevel > std::ssize(listBGLevel)) {
    f.source().Fail("expected at least one level, and a background for each");
  }
}

void ObjectPooling::Awake() {
  // A later copy destroys itself, so the first one keeps its progress and its loaded level.
  if (THIS) return object().Destroy();
  THIS = this;
  log::ShowDebug(showDebugLog);
  object().SetParent(nullptr);
  object().persistent = true;
  LoadDataStartGame();
}

void ObjectPooling::LoadDataStartGame() {
  Preferences& preferences = Preferences::Get();
  if (!preferences.HasKey(ObjectTag::FIRST_PLAY)) {
    for (const char* key : {ObjectTag::FIRST_PLAY, ObjectTag::MUSIC, ObjectTag::SOUND}) {
      preferences.SetInt(key, 1);
    }
    // The first run saves the zeroed progress at once, so the next run finds a record to read and
    // does not warn.
    return SaveDataUser();
  }
  const auto saved = preferences.ParseString(ObjectTag::USERDATA, UserData::FromJson);
  if (!saved) log::Warning("the saved progress is missing or unreadable; starting from level 1");
  m_UserData = saved.value_or(UserData{});
  levelCur = m_UserData.levelCur;
}

void ObjectPooling::SaveDataUser() const {
  Preferences::Get().SetString(ObjectTag::USERDATA, m_UserData.ToJson());
  Preferences::Get().Save();
}

void ObjectPooling::SetDataUser(int levelUnlock) {
  // Each value can only rise. With levelCur 5 and levelNext 6, winning index 2 again gives max(5,
  // 2) and max(6, 3), so nothing changes, while winning index 6 gives 6 and 7.
  m_UserData.levelCur = std::max(m_UserData.levelCur, levelUnlock);
  m_UserData.levelNext = std::max(m_UserData.levelNext, levelUnlock + 1);
  SaveDataUser();
}

void ObjectPooling::LoadLevel() {
  log::Debug("{}", levelCur);
  // An index past the end falls back to the last level: with 10 backgrounds, 10 becomes 9, which
  // is IDLEVEL 10.
  levelCur = std::min(levelCur, static_cast<int>(listBGLevel.size()) - 1);
  iDLEVEL = IDLEVEL{levelCur + 1};
  objCacheBg =
      Scenes::Get().Instantiate(fmt::format("BG/{}", static_cast<int>(listBGLevel[levelCur])));
  objLevel = Scenes::Get().Instantiate(LevelAddress());
  objCacheBg->allowActivation = objLevel->allowActivation = false;
}

bool ObjectPooling::IsLevelReady() const {
  const auto ready = [](const auto& part) {
    // A null part counts as ready, so this is also true when no level is loading.
    return !part || part->isDone || part->progress >= Loading::kReady;
  };
  return ready(objCacheBg) && ready(objLevel);
}

void ObjectPooling::ShowLevel() {
  if (!objLevel) return;
  if (objCacheBg->root) objCacheBg->root->SetPosition({kBackgroundPosition, 0});
  for (const auto& part : {objCacheBg, objLevel}) {
    if (part->root) part->root->SetParent(&object());
    part->allowActivation = true;
  }
}

void ObjectPooling::ReleaseLevel() {
  EventDispatcher::Instance().ClearAllListener();
  // The exchange empties the member before Release runs, so the member never points to a released
  // part.
  Scenes::Release(std::exchange(objCacheBg, nullptr));
  Scenes::Release(std::exchange(objLevel, nullptr));
}

void ObjectPooling::SetCamCurrent() { cameraMain->localPosition.x = cameraBg->localPosition.x = 0; }

Asset<Picture> ObjectPooling::GetSpriteObject(EnumObject item) {
  return Assets::Get().Load<Picture>("items/" + NameOf(item));
}

void ObjectPooling::GetSpriteResult(EnumIdSpriteResult idWin, Component& owner,
                                    PictureCallback callback) {
  log::Debug("{}", NameOf(idWin));
  Scenes::Get().LoadPicture(owner, "result/" + NameOf(idWin), std::move(callback));
}

void ObjectPooling::GetSpriteAvaLevel(int levelNumber, Component& owner, PictureCallback callback) {
  Scenes::Get().LoadPicture(owner, fmt::format("thumb/{}", levelNumber), std::move(callback));
}

void ObjectPooling::ShowBanner() { AdsController->ShowBanner(); }

void ObjectPooling::InvokeLevelSpace() {
  levelSpace = RemoteConfig->LevelSpace();
  log::Debug("Invoked Level Space !!!");
}

void ObjectPooling::ResetLevelSectionTime() { startLevelTime = Clock::Get().calendar; }

void ObjectPooling::CheckAndShowAdsInterstitialAd(TypeInterstitial type) {
  const double now = Clock::Get().calendar;
  levelSectionTime = static_cast<int>(now - startLevelTime);
  // The increment sits inside the log call, so taking this line out would also stop the count of
  // plays.
  log::Debug("LevelPlayCount = {}", ++levelPlayCount);
  // Before the first interstitial there is no moment to measure from, so the largest int stands
  // for a very long wait.
  const int sinceInterstitial = interstitialShownAt ? static_cast<int>(now - *interstitialShownAt)
                                                    : std::numeric_limits<int>::max();
  if (!RemoteConfig->EnoughContidionToShowAds(levelSpace, levelSectionTime, levelPlayCount,
                                              sinceInterstitial))
    return;

  // With no ad loaded, the counters and the timer are left as they are, so the next check can
  // still show the one requested here.
  if (!AdsController->IsInterstitialLoaded()) {
    AdsController->RequestInterAgain();
    return log::Debug("KHONG LOAD DUOC ADS va request cho lan tiep theo");
  }
  log::Debug("InterstitialAd Loaded");
  AdsController->ShowInterstitial(type);
  levelSectionTime = levelPlayCount = 0;
  // Else the same long level would call for another one at its next check.
  startLevelTime = now;
  interstitialShownAt = now;
}

}  // namespace tarnwick
