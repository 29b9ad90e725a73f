#pragma once

#include <string>

namespace tarnwick {

class Fields;

struct IdAds {
  void Declare(Fields& f);
  std::string idBanner, idInterstitial, idVideoReward;
};

struct DataAds {
  void Declare(Fields& f);
  IdAds idAdsReal, idAdsTest;
};

/// assets/settings.yaml: the addresses and ids that tie the game to the world outside.
struct Settings {
  /// Throws `ContentError`.
  static Settings Read();
  void Declare(Fields& f);

  // For `Links::Open`, as is `privacyAddress`.
  std::string FeedbackMail() const;
  std::string StorePage() const;

  const IdAds& AdUnits() const { return usingKeyTest ? dataAds.idAdsTest : dataAds.idAdsReal; }

  std::string applicationId, feedbackAddress, storeAddress, privacyAddress, remoteConfigAddress;
  bool usingKeyTest = false;
  DataAds dataAds;
};

/// Such as "1.0.0".
std::string AppVersion();

}  // namespace tarnwick
