#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/object.h"
#include "game/core/user_data.h"
#include "game/data/enums.h"

namespace tarnwick {

struct DataHint;
struct Loading;

/// The application root: it lasts for the whole run, holds the player's progress and the loaded
/// level, and is how everything finds the services.
class ObjectPooling : public Component {
 public:
  /// Given null if the picture cannot be loaded.
  using PictureCallback = std::function<void(Asset<Picture>)>;

  static inline Ref<ObjectPooling> THIS;
  // Each of these registers itself.
  static inline Ref<class LoadingScene> LoadingScene;
  static inline Ref<class SoundManager> SoundManager;
  static inline Ref<class MainMenuCanvas> MainMenu;
  static inline Ref<class AdsController> AdsController;
  static inline Ref<class MyRemoteConfig> RemoteConfig;
  static inline Ref<class AnalyticsLogEvent> AnalyticsLogEvent;

  void Declare(Fields& f) override;
  void Awake() override;

  void SaveDataUser() const;
  /// Records a level as won or skipped. Progress never goes down.
  void SetDataUser(int levelUnlock);

  /// Starts loading the background and the template of `levelCur`, held back until `ShowLevel`.
  void LoadLevel();
  /// The address of the level file that `LoadLevel` loads.
  std::string LevelAddress() const { return "Levels/" + NameOf(iDLEVEL); }
  bool IsLevelReady() const;
  void ShowLevel();
  /// Drops them, and every listener on the event bus.
  void ReleaseLevel();
  /// Both cameras back to the first screen.
  void SetCamCurrent();

  static Asset<Picture> GetSpriteObject(EnumObject item);
  /// The callback is dropped if `owner` is gone by the time the picture arrives.
  static void GetSpriteResult(EnumIdSpriteResult idWin, Component& owner, PictureCallback callback);
  static void GetSpriteAvaLevel(int levelNumber, Component& owner, PictureCallback callback);

  static void ShowBanner();
  /// At the start of each level.
  void InvokeLevelSpace();
  void ResetLevelSectionTime();
  /// Counts a play, and shows an interstitial if one is due.
  void CheckAndShowAdsInterstitialAd(TypeInterstitial type);

  /// The level being played or about to be, counted from 0.
  int levelCur = 0;
  int sumLevel = 0;
  IDLEVEL iDLEVEL{};
  UserData m_UserData;
  SCENENAME m_SceneName{};
  bool firstPlay = false, firstPlay2 = false, isLoadedRemoteConfig = false;

  Ref<Object> cameraMain, cameraBg;
  std::shared_ptr<Loading> objCacheBg, objLevel;
  Asset<Picture> objResult;
  Asset<DataHint> m_DataHint;

  int levelSectionTime = 0, levelPlayCount = 0, levelSpace = 0;

 private:
  void LoadDataStartGame();

  std::vector<IDBG> listBGLevel;
  bool showDebugLog = false;
  /// The pacing timer runs from the later of the level's start and the last interstitial.
  double startLevelTime = 0;
  std::optional<double> interstitialShownAt;
};

inline ObjectPooling& Root() { return *ObjectPooling::THIS; }

}  // namespace tarnwick
