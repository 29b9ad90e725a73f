#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/data/enums.h"
#include "game/services/settings.h"

namespace tarnwick {

class Ad;
class CanvasGroup;
class GameManager;
class PanelBase;
class PopupRate;

/// Keeps a banner, an interstitial and a rewarded video ready, and hands the rewards to the level.
class AdsController : public Component {
 public:
  void Declare(Fields& f) override;
  void Start() override;
  void Update() override;

  void ShowBanner();
  void HideBanner();
  void DestroyBannerAd() { bannerView = nullptr; }

  bool IsInterstitialLoaded() const;
  /// Does nothing without a network.
  void ShowInterstitial(TypeInterstitial type);
  void RequestInterAgain();

  /// A video that is not ready is waited for, briefly; then a notice says why there is none.
  void ShowRewardedAd(TypeAds typeAds);
  void ShowMediationTestSuite();
  /// The button of either notice.
  void ClosePanel();

  Ref<PopupRate> popupRate;
  /// What the video being shown pays for.
  TypeAds currentTypeAds = TypeAds::None;
  TypeInterstitial currentInterstitial{};

 private:
  void InitAds();
  void RequestBanner();
  void RequestInterstitial();
  void CreateAndLoadRewardedAd();
  /// False if none is loaded.
  bool PlayRewardedAd();

  Routine WaitLoadingAds();
  Routine IeWaitResultVideo();
  Routine DelayRewarInter();

  std::shared_ptr<Ad> bannerView, interstitial, rewardedAd;
  Ref<CanvasGroup> cgLoadingAds;
  Ref<PanelBase> popupNoInternet, popupNotAvaiableVideo;
  /// The provider has finished initialising.
  bool isBinding = false;
  IdAds ids_;
  /// The level that asked for the video. No other may have its reward.
  Ref<GameManager> askedBy_;
};

}  // namespace tarnwick
