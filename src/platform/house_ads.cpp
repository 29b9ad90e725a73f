/*
 * Acts as an advert provider with cards of its own, on a clock that only Update moves. Initialize,
 * Load and Tell queue steps by due time, so listeners are called from Update and not from within
 * the call that caused the event. Open puts a loaded card on the screen, and Close takes it off
 * again.
 */
#include "platform/house_ads.h"

namespace tarnwick {

class HouseAds::Card : public Ad, public std::enable_shared_from_this<Card> {
 public:
  Card(HouseAds& provider, AdFormat format, Listener listener)
      : format(format), listener(std::move(listener)), provider_(provider) {}

  bool IsLoaded() const override { return loaded; }
  void Show() override {
    hidden = false;
    // Sharing ownership lets a playing card outlive the caller's pointer. It works because Load
    // makes each card with make_shared.
    if (format != AdFormat::Banner) provider_.Open(shared_from_this());
  }
  void Hide() override { hidden = true; }

  const AdFormat format;
  const Listener listener;
  bool loaded = false, hidden = false;

 private:
  HouseAds& provider_;
};

void HouseAds::Initialize(const Options& options, Initialized done) {
  options_ = options;
  steps_.emplace(now_ + trouble.initializeSeconds, [done = std::move(done)] {
    done({{"House cards", true}});
  });
}

std::shared_ptr<Ad> HouseAds::Load(AdFormat format, const std::string& unitId,
                                   const AdRequest& request, Ad::Listener listener) {
  // The whole entry is replaced, so the old count is read from it first; a format's first load
  // goes from 0 to 1.
  units_[format] = {unitId, request, units_[format].loads + 1};
  const auto card = std::make_shared<Card>(*this, format, std::move(listener));
  if (format == AdFormat::Banner) banner_ = card;
  // Held weakly: a card let go before it is due is dropped without an event.
  steps_.emplace(now_ + trouble.loadSeconds, [this, wanted = std::weak_ptr(card)] {
    const auto arrived = wanted.lock();
    if (!arrived) return;
    if (trouble.failToLoad) return Tell(arrived, AdEvent::FailedToLoad, "no card to be had");
    arrived->loaded = true;
    Tell(arrived, AdEvent::Loaded);
  });
  return card;
}

void HouseAds::Open(const std::shared_ptr<Card>& card) {
  if (!card->loaded) return Tell(card, AdEvent::FailedToShow, "it is not loaded");
  if (CoversScreen()) return Tell(card, AdEvent::FailedToShow, "another card is showing");
  if (trouble.failToShow) return Tell(card, AdEvent::FailedToShow, "the card would not open");
  // Cleared only once nothing refuses the card, so one turned away because the screen was covered
  // stays loaded and can be shown later.
  card->loaded = false;
  playing_ = card;
  screen_ = card->format == AdFormat::Rewarded ? Screen::Rewarded : Screen::Interstitial;
  paysAt_ = now_ + kRewardSeconds;
  Tell(card, AdEvent::Opened);
}

void HouseAds::ShowTestSuite() {
  if (!CoversScreen()) screen_ = Screen::TestSuite;
}

void HouseAds::Close() {
  screen_ = Screen::None;
  // The test suite has no playing card, so closing it tells nobody.
  if (playing_) Tell(std::exchange(playing_, nullptr), AdEvent::Closed);
}

bool HouseAds::ShowsBanner() const {
  const auto banner = banner_.lock();
  return banner && banner->loaded && !banner->hidden;
}

void HouseAds::Tell(std::shared_ptr<Card> card, AdEvent event, std::string message) {
  steps_.emplace(now_, [card = std::move(card), event, message = std::move(message)] {
    card->listener(event, message);
  });
}

void HouseAds::Update(double seconds) {
  now_ += seconds;
  if (screen_ == Screen::Rewarded && SecondsLeft() <= 0) {
    // Queued before Close, which empties playing_. Steps due at the same time run in the order
    // they were added, so the reward arrives before Closed.
    Tell(playing_, AdEvent::EarnedReward);
    Close();
  }
  // Steps queued on the way run too, so the next card is ready in the frame that closes this one.
  while (!steps_.empty() && steps_.begin()->first <= now_) {
    // Taken out before it is called, since a step may itself add steps.
    steps_.extract(steps_.begin()).mapped()();
  }
}

}  // namespace tarnwick
