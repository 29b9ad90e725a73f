/*
 * Loads the settings document into typed fields and builds the mail and store links from them.
 */
#include "game/services/settings.h"

#include "engine/content/fields.h"
#include "platform/links.h"

namespace tarnwick {

void IdAds::Declare(Fields& f) {
  f.Required(FIELD(idBanner));
  f.Required(FIELD(idInterstitial));
  f.Required(FIELD(idVideoReward));
}

void DataAds::Declare(Fields& f) {
  f.Required(FIELD(idAdsReal));
  f.Required(FIELD(idAdsTest));
}

Settings Settings::Read() { return Parse<Settings>(Assets::Get().Document("settings")); }

void Settings::Declare(Fields& f) {
  f.Required(FIELD(applicationId));
  f.Required(FIELD(feedbackAddress));
  f.Required(FIELD(storeAddress));
  f.Required(FIELD(privacyAddress));
  // If these two are left out, the address stays empty and usingKeyTest false, so AdUnits gives
  // the real ids.
  f.Optional(FIELD(remoteConfigAddress));
  f.Optional(FIELD(usingKeyTest));
  f.Required(FIELD(dataAds));
}

std::string Settings::FeedbackMail() const {
  // Only the texts are escaped: the "?", "&" and "=" between them must stay bare to separate the
  // parts of the link.
  return "mailto:" + feedbackAddress +
         "?subject=" + EscapeUrl("Feedback Tarnwick - Version " + AppVersion()) +
         "&body=" + EscapeUrl("Please tell us what we can improve in the game.");
}

std::string Settings::StorePage() const {
  return storeAddress + "/store/apps/details?id=" + EscapeUrl(applicationId);
}

std::string AppVersion() { return VERSION; }

}  // namespace tarnwick
