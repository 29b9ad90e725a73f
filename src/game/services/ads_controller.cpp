/*
 * Loads ads, shows them and pays out what a rewarded video earned. `Start` claims the shared slot
 * and initialises the provider, whose callback requests one ad of each format; after that, closing
 * an interstitial or a video requests its successor. A video request notes the purpose and the
 * level, then plays at once or waits behind a loading panel. The reward arrives as an event and is
 * paid a frame later to the level noted, by way of `currentTypeAds` and `askedBy_`.
 */
#include "game/services/ads_controller.h"

#include "base/log.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/frontend/popups.h"
#include "game/level/game_manager.h"
#include "game/services/analytics_log_event.h"
#include "platform/advertising.h"
#include "platform/device.h"

namespace tarnwick {
namespace {

/// Spent one fixed step a frame, so the wait is 150 frames at any frame rate.
constexpr double kWaitBudget = 3;

// Every format is loaded with this same request.
AdRequest CreateAdRequest() {
  return {.testDevices = {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"},
          .keyword = "game",
          .gender = "male",
          .birthday = "1985-01-01",
          .childDirected = false,
          .extras = {{"color_bg", "9B30FF"}}};
}

/// What the log calls each event of one format; null for those it does not mention.
struct EventNames {
  const char *loaded, *failedToLoad, *opened, *closed = nullptr, *failedToShow = nullptr;
};
constexpr EventNames kBannerEvents{"HandleAdLoaded", "HandleAdLoaded", "HandleAdOpened",
                                   "HandleAdClosed"};
constexpr EventNames kInterstitialEvents{"HandleInterstitialLoaded",
                                         "HandleInterstitialFailedToLoad",
                                         "HandleInterstitialOpened", "HandleInterstitialClosed"};
constexpr EventNames kRewardedEvents{"HandleRewardedAdLoaded", "HandleRewardedAdFailedToLoad",
                                     "HandleRewardedAdOpening", nullptr,
                                     "HandleRewardedAdFailedToShow"};

// An event without a name here, such as `EarnedReward`, is passed over without a log line.
void LogAdEvent(const EventNames& names, AdEvent event, const std::string& message) {
  const char* name = event == AdEvent::Loaded         ? names.loaded
                     : event == AdEvent::FailedToLoad ? names.failedToLoad
                     : event == AdEvent::Opened       ? names.opened
                     : event == AdEvent::Closed       ? names.closed
                     : event == AdEvent::FailedToShow ? names.failedToShow
                                                      : nullptr;
  if (!name) return;
  log::Debug("{} event received{}", name, message.empty() ? "" : " with message: " + message);
}

bool HasInternet() {
  if (Device::Get().isInternetReachable()) return true;
  log::Debug("Error. Check internet connection!");
  return false;
}

void LogEvent(const char* name) {
  // Until an analytics component has claimed its slot, the event is simply lost.
  if (ObjectPooling::AnalyticsLogEvent) ObjectPooling::AnalyticsLogEvent->LogEventWithString(name);
}

/// Marks that a video was shown, not that it paid.
void LogEventVideoReward(TypeAds type) {
  if (type == TypeAds::HintVideo) LogEvent("VIDEO_REWARD_HINT");
  if (type == TypeAds::FullAnswerVideo) LogEvent("VIDEO_REWARD_FULLANSWER");
  if (type == TypeAds::SkipLevel) LogEvent("VIDEO_REWARD_SKIPLEVEL");
}

}  // namespace

REGISTER(AdsController, {"ClosePanel", &AdsController::ClosePanel},
         {"ClosePanelNoInternet", &AdsController::ClosePanel});

void AdsController::Declare(Fields& f) {
  f.Required(FIELD(cgLoadingAds));
  f.Required(FIELD(popupNoInternet));
  f.Required(FIELD(popupNotAvaiableVideo));
  f.Required(FIELD(popupRate));
  // Read here so that the unit ids are in place before `InitAds` can lead to a load.
  ids_ = Settings::Read().AdUnits();
}

void AdsController::Start() {
  // The first controller keeps the slot; a later one destroys its own object and never initialises
  // the provider.
  if (ObjectPooling::AdsController) return object().Destroy();
  ObjectPooling::AdsController = this;
  InitAds();
}

void AdsController::Update() {
  // Only the controller in the slot advances the provider, so a duplicate cannot add a second step
  // to the frame. Real time is used because game time may stand still while an ad covers the
  // screen.
  if (ObjectPooling::AdsController == this) Advertising::Get().Update(Clock::Get().realDelta);
}

void AdsController::InitAds() {
  const Advertising::Options options{
      .pauseGameWhileShowing = true, .hasUserConsent = true, .isAgeRestricted = true};
  Advertising::Get().Initialize(options, [this](const auto& adapters) {
    for (const auto& [name, ready] : adapters) {
      log::Debug("Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
    }
    // Set before the first requests. Until then the other methods that check it leave loading to
    // this callback.
    isBinding = true;
    CreateAndLoadRewardedAd();
    RequestInterstitial();
    RequestBanner();
  });
}

void AdsController::RequestBanner() {
  bannerView = Advertising::Get().Load(AdFormat::Banner, ids_.idBanner, CreateAdRequest(),
                                       std::bind_front(LogAdEvent, kBannerEvents));
}

void AdsController::ShowBanner() {
  if (bannerView) return bannerView->Show();
  // Reached when there is no banner, as after `DestroyBannerAd`. Before initialisation nothing is
  // asked for, since the callback above will request one.
  if (isBinding) RequestBanner();
}

void AdsController::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdsController::RequestInterstitial() {
  const auto listener = [this](AdEvent event, const std::string& message) {
    LogAdEvent(kInterstitialEvents, event, message);
    // The successor is requested a frame later, once this listener has returned.
    if (event == AdEvent::Closed) Run(DelayRewarInter());
  };
  interstitial = Advertising::Get().Load(AdFormat::Interstitial, ids_.idInterstitial,
                                         CreateAdRequest(), listener);
}

Routine AdsController::DelayRewarInter() {
  co_await NextFrame();
  RequestInterstitial();
}

void AdsController::RequestInterAgain() {
  if (isBinding) RequestInterstitial();
}

bool AdsController::IsInterstitialLoaded() const {
  return interstitial && interstitial->IsLoaded();
}

void AdsController::ShowInterstitial(TypeInterstitial type) {
  // Recorded first, so it changes even when no ad ends up on the screen.
  currentInterstitial = type;
  if (!HasInternet()) return;
  if (!IsInterstitialLoaded()) {
    log::Debug("Interstitial is not ready yet");
    // Only loads a new one for next time; this call shows nothing.
    return RequestInterAgain();
  }
  interstitial->Show();
  LogEvent("INTERSTITIAL_ADS");
}

void AdsController::CreateAndLoadRewardedAd() {
  const auto listener = [this](AdEvent event, const std::string& message) {
    LogAdEvent(kRewardedEvents, event, message);
    // Earning and closing are separate events: the first pays, the second only loads the next
    // video. A video closed without the reward event therefore pays nothing.
    if (event == AdEvent::EarnedReward) Run(IeWaitResultVideo());
    if (event == AdEvent::Closed) CreateAndLoadRewardedAd();
  };
  rewardedAd =
      Advertising::Get().Load(AdFormat::Rewarded, ids_.idVideoReward, CreateAdRequest(), listener);
}

void AdsController::ShowRewardedAd(TypeAds typeAds) {
  if (Advertising::Get().CoversScreen()) return;  // A second tap, before the first was drawn.
  // Both notes must be made before playing: `PlayRewardedAd` logs by the type, and the reward is
  // paid by the type and the level.
  currentTypeAds = typeAds;
  askedBy_ = GameManager::THIS;
  if (PlayRewardedAd()) return;
  log::Debug("Rewarded ad is not ready yet");
  Run(WaitLoadingAds());
}

bool AdsController::PlayRewardedAd() {
  if (!rewardedAd || !rewardedAd->IsLoaded()) return false;
  rewardedAd->Show();
  LogEventVideoReward(currentTypeAds);
  return true;
}

Routine AdsController::WaitLoadingAds() {
  if (isBinding) CreateAndLoadRewardedAd();  // Otherwise the initialisation will ask for one.
  if (!HasInternet()) co_return popupNoInternet->OpenPanel(PanelOpenType::Transient);

  cgLoadingAds->Show(true);
  bool played = false;
  // Each pass takes one fixed step off the budget, however long the frame really took. The
  // tolerance keeps a rounding remainder from buying one more frame.
  for (double budget = kWaitBudget; !played && budget > Clock::kTolerance;
       budget -= Clock::kFixedStep) {
    co_await NextFrame();
    // Tried again every frame, so the video starts on the first one that finds it loaded.
    played = PlayRewardedAd();
  }
  // The loading panel goes away on success and failure alike, before the notice can open.
  cgLoadingAds->Show(false);
  if (!played) popupNotAvaiableVideo->OpenPanel(PanelOpenType::Transient);
}

Routine AdsController::IeWaitResultVideo() {
  co_await NextFrame();
  // Taken and cleared in one step, so a second reward event without a new request matches none of
  // the cases below.
  const TypeAds paidFor = std::exchange(currentTypeAds, TypeAds::None);
  // With no level left to pay, the reward lapses; it has already been cleared.
  if (!askedBy_) co_return;
  if (paidFor == TypeAds::SkipLevel) askedBy_->Button_SkippSuccess();
  if (paidFor == TypeAds::FullAnswerVideo) askedBy_->popupHint->WatchVideoFullAnswerSuccess();
  if (paidFor == TypeAds::HintVideo) askedBy_->popupHint->WatchVideoHintSuccess();
}

void AdsController::ShowMediationTestSuite() { Advertising::Get().ShowTestSuite(); }

void AdsController::ClosePanel() {
  PlaySoundFX(Clip::UI_Tap);
  ObjectPooling::MainMenu->BackClick();
}

}  // namespace tarnwick
