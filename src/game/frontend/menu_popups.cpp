/*
 * Runs the popups for settings, language, rating and quitting. Their close buttons go through the
 * menu canvas's back step, which calls EventExit for the language and CloseUIAnim for the rating,
 * so the back key has the same effect as a button. What must outlast the popup goes into the
 * preferences: the language on confirming, and the mark that the rating was shown on closing. The
 * rating and language popups need SetData before they are opened, as it resets what they show.
 */
#include "game/frontend/menu_popups.h"

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/application.h"
#include "engine/ui/text.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/data/constants.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/services/ads_controller.h"
#include "game/services/settings.h"
#include "platform/links.h"
#include "platform/preferences.h"

namespace tarnwick {
namespace {

constexpr int kEnglish = 0, kVietnamese = 1;
constexpr int kAllStars = 5;
constexpr float valuePuch = 1.05f, kPunchSeconds = 0.25f;

// Saves at once, so a choice does not wait for some later save.
void Store(const char* key, int value) {
  Preferences::Get().SetInt(key, value);
  Preferences::Get().Save();
}

}  // namespace

void PopupLanguage::Declare(Fields& f) {
  PanelBase::Declare(f);
  f.Required(FIELD(objEnglish));
  f.Required(FIELD(objVie));
}

void PopupLanguage::SetData() { Tick(Preferences::Get().GetInt(ObjectTag::LANGUAGE)); }

// Changes the ticks and the pending choice, but stores nothing. A value other than 0 or 1 leaves
// both ticks off.
void PopupLanguage::Tick(int language) {
  idLangCur = language;
  objEnglish->SetActive(language == kEnglish);
  objVie->SetActive(language == kVietnamese);
}

void PopupLanguage::Button_Toggle_English() {
  PlaySoundFX(Clip::UI_Tap);
  Tick(kEnglish);
}

void PopupLanguage::Button_Toggle_Vie() {
  PlaySoundFX(Clip::UI_Tap);
  Tick(kVietnamese);
}

void PopupLanguage::Button_Confirm() {
  // The store must come before the back step, because EventExit reads the preference again. With 0
  // stored and Vietnamese ticked, confirming stores 1 and EventExit applies 1; Button_Exit stores
  // nothing, so EventExit goes back to 0.
  Store(ObjectTag::LANGUAGE, idLangCur);
  ObjectPooling::MainMenu->BackClick();
}

void PopupLanguage::Button_Exit() { ObjectPooling::MainMenu->BackClick(); }

// The tap sounds here, not in Button_Confirm or Button_Exit, which would otherwise play it twice.
void PopupLanguage::EventExit() {
  PlaySoundFX(Clip::UI_Tap);
  SetData();
  Texts::Get().language = idLangCur == kVietnamese ? Language::Vietnamese : Language::English;
}

void PopupSetting::Declare(Fields& f) {
  PanelBase::Declare(f);
  f.Required(FIELD(txtVersion));
  f.Required(FIELD(popupLanguage));
}

void PopupSetting::Start() { txtVersion->SetText("Ver " + AppVersion()); }

void PopupSetting::Button_Rate() {
  PlaySoundFX(Clip::UI_Tap);
  PopupRate& rate = *ObjectPooling::AdsController->popupRate;
  rate.SetData();
  rate.OpenPanel(PanelOpenType::Transient);
}

void PopupSetting::Button_Privacy() {
  PlaySoundFX(Clip::UI_Tap);
  Links::Get().Open(Settings::Read().privacyAddress);
}

void PopupSetting::Button_Language() {
  PlaySoundFX(Clip::UI_Tap);
  // Drops a tick left over from an earlier visit before the popup is seen.
  popupLanguage->SetData();
  popupLanguage->OpenPanel(PanelOpenType::Transient);
}

void PopupSetting::Button_Feedback() {
  PlaySoundFX(Clip::UI_Tap);
  Links::Get().Open(Settings::Read().FeedbackMail());
}

void PopupRate::Declare(Fields& f) {
  BouncingPanel::Declare(f);
  f.Required(FIELD(btnRate));
  f.Required(FIELD(btnFeedback));
  f.Required(FIELD(listStarRate));
}

void PopupRate::SetData() {
  LightStars(0);
  BounceIn();
}

// The number of stars is a template argument, so each star button gets a handler of its own that
// takes no arguments.
template <int star>
void PopupRate::SelectStar() {
  PlaySoundFX(Clip::UI_Tap);
  LightStars(star);
}

void PopupRate::LightStars(int count) {
  starRate = count;
  // The buttons are chosen before the loop, which counts `count` down. With no star lit yet, the
  // feedback button is the one in sight.
  btnRate->SetActive(count == kAllStars);
  btnFeedback->SetActive(count < kAllStars);
  for (const auto& star : listStarRate) {
    // A punch begun in the middle of another would leave the star swollen.
    Animate(*star).Kill();
    star->localScale = {1, 1};
    // For a count of 3 the stars compare 3, 2, 1, 0 and -1 with zero, so the first three light up
    // and the rest go dark.
    star->SetActive(count-- > 0);
    if (star->IsActive()) Animate(*star).Punch({valuePuch, valuePuch}, kPunchSeconds);
  }
}

void PopupRate::ButtonRate() {
  TapAndGoBack();
  const Settings settings = Settings::Read();
  // The popup is already closing here, but starRate still holds the choice: only LightStars
  // changes it. Four stars open the mail, five the store page.
  Links::Get().Open(starRate < kAllStars ? settings.FeedbackMail() : settings.StorePage());
}

void PopupRate::CloseUIAnim() {
  // Stored now rather than when the bounce ends, since reopening the popup kills the bounce
  // together with its ending.
  Store(ObjectTag::RateShow, 1);
  BounceOut([this] { CloseUI(); });
}

void PopupQuitGame::Button_Yes() {
  PlaySoundFX(Clip::UI_Tap);
  // Only raises a request; nothing is torn down within this call.
  Application::Get().quitRequested = true;
}

REGISTER(PopupLanguage, {"Button_Toggle_English", &PopupLanguage::Button_Toggle_English},
         {"Button_Toggle_Vie", &PopupLanguage::Button_Toggle_Vie},
         {"Button_Confirm", &PopupLanguage::Button_Confirm},
         {"Button_Exit", &PopupLanguage::Button_Exit});
REGISTER(PopupSetting, {"Button_Close", &PopupSetting::Button_Close},
         {"Button_Rate", &PopupSetting::Button_Rate},
         {"Button_Privacy", &PopupSetting::Button_Privacy},
         {"Button_Language", &PopupSetting::Button_Language},
         {"Button_Feedback", &PopupSetting::Button_Feedback});
REGISTER(PopupRate, {"SelectStar1", &PopupRate::SelectStar<1>},
         {"SelectStar2", &PopupRate::SelectStar<2>}, {"SelectStar3", &PopupRate::SelectStar<3>},
         {"SelectStar4", &PopupRate::SelectStar<4>}, {"SelectStar5", &PopupRate::SelectStar<5>},
         {"ButtonRate", &PopupRate::ButtonRate}, {"ButtonLater", &PopupRate::ButtonLater});
REGISTER(PopupQuitGame, {"Button_No", &PopupQuitGame::Button_No},
         {"Button_Yes", &PopupQuitGame::Button_Yes});
REGISTER(PopupNoInternet);
REGISTER(PopupNotLoadVideo);

}  // namespace tarnwick
