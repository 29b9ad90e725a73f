#pragma once

#include "engine/scene/component.h"
#include "game/data/enums.h"

namespace tarnwick {

class PopupRate;

class AdsController : public Component {
 public:
  void Start() override;
  void ShowBanner() {}
  void HideBanner() {}
  bool IsInterstitialLoaded() const { return false; }
  void RequestInterAgain() {}
  void ShowInterstitial(TypeInterstitial) {}
  void ShowRewardedAd(TypeAds) {}

  Ref<PopupRate> popupRate;
};

}  // namespace tarnwick
