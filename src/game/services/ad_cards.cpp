/*
 * Polls the ad service every frame and brings the scene's widgets into line with it. `LateUpdate`
 * drives everything: it turns the banner by the clock, lays out a card when the screen changes,
 * refreshes a rewarded card's countdown and holds game time while the screen is covered, if the
 * options ask for that. The `Close` action only tells the service; the widgets follow in a later
 * `LateUpdate`.
 */
#include <cmath>

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "platform/house_ads.h"

namespace tarnwick {
namespace {

using Screen = HouseAds::Screen;

/// Slow enough never to draw the eye away from a puzzle.
constexpr double kBannerSeconds = 60;

struct StudyTip {
  void Declare(Fields& f) {
    f.Required(FIELD(key));
    f.Required(FIELD(picture));
    f.Required(FIELD(icon));
  }

  /// Its texts are this followed by ".title", ".card" and ".banner".
  std::string key;
  Asset<Picture> picture, icon;
};

std::string DescribeUnits(const HouseAds& ads) {
  std::string lines;
  for (const auto& [format, unit] : ads.units()) {
    lines += unit.id + ": " + std::to_string(unit.loads) + "\n";
  }
  return lines;
}

}  // namespace

/// Draws what `HouseAds` says is on the screen: study tips, each in its turn.
class AdCards : public Component {
 public:
  void Declare(Fields& f) override {
    f.Required(FIELD(tips));
    f.Required(FIELD(banner));
    f.Required(FIELD(bannerIcon));
    f.Required(FIELD(bannerText));
    f.Required(FIELD(cover));
    f.Required(FIELD(card));
    f.Required(FIELD(title));
    f.Required(FIELD(picture));
    f.Required(FIELD(advice));
    f.Required(FIELD(farewell));
    f.Required(FIELD(countdown));
    f.Required(FIELD(secondsLeft));
    f.Required(FIELD(progress));
    f.Required(FIELD(testSuite));
    f.Required(FIELD(units));
    // Both the banner and the cards take a remainder by `tips.size()`, which must not be zero.
    if (tips.empty()) f.source().Fail("expected at least one tip");
  }

  void LateUpdate() override {
    const HouseAds& ads = HouseAds::Get();
    banner->SetActive(ads.ShowsBanner());
    TurnBanner();
    // The exchange stores the new screen and yields the old, so `Present` runs once per change and
    // can already read `shown_`.
    if (std::exchange(shown_, ads.screen()) != ads.screen()) Present(ads);
    if (shown_ == Screen::Rewarded) CountDown(ads.SecondsLeft());
    HoldGame(ads.CoversScreen() && ads.options().pauseGameWhileShowing);
  }

  void Close() { HouseAds::Get().Close(); }

 private:
  void TurnBanner() {
    // At 150 seconds the turn is 2, which shows the third of five tips.
    const auto turn = static_cast<size_t>(Clock::Get().realTime / kBannerSeconds);
    const StudyTip& tip = tips[turn % tips.size()];
    // The icon tells which tip is on show, so neighbouring tips need different icons for the text
    // to turn too.
    if (bannerIcon->picture == tip.icon) return;
    bannerIcon->picture = tip.icon;
    bannerText->SetKey(tip.key + ".banner");
  }

  void Present(const HouseAds& ads) {
    cover->SetActive(ads.CoversScreen());
    if (!ads.CoversScreen()) return;
    Input::Get().CancelPress();
    testSuite->SetActive(shown_ == Screen::TestSuite);
    card->SetActive(shown_ != Screen::TestSuite);
    // The test suite lists the ad units and returns before `cardsShown_` moves, so it uses up no
    // tip.
    if (shown_ == Screen::TestSuite) return units->SetText(DescribeUnits(ads));

    const StudyTip& tip = tips[cardsShown_++ % tips.size()];
    title->SetKey(tip.key + ".title");
    advice->SetKey(tip.key + ".card");
    picture->picture = tip.picture;
    countdown->SetActive(shown_ == Screen::Rewarded);
    farewell->SetActive(shown_ == Screen::Interstitial);
  }

  void CountDown(double seconds) {
    // Rounds up, so 4.2 seconds reads 5; the tolerance keeps a hair over 4 from doing the same.
    // The last moment reads 1, not 0.
    const int whole = static_cast<int>(std::ceil(seconds - Clock::kTolerance));
    secondsLeft->SetParameter("SECONDS", std::to_string(std::max(whole, 1)));
    progress->fillAmount = static_cast<float>(1 - seconds / HouseAds::kRewardSeconds);
  }

  /// Every frame, because a level that starts behind the card sets time going again.
  void HoldGame(bool held) {
    float& timeScale = Clock::Get().timeScale;
    // Saves the speed only when it is not zero, so the next held frame does not overwrite a saved
    // 1 with 0.
    if (held && timeScale != 0) heldTimeScale_ = std::exchange(timeScale, 0);
    // A saved 0 means there is nothing to give back, so a pause the game made itself is left
    // alone.
    if (!held && heldTimeScale_ != 0) timeScale = std::exchange(heldTimeScale_, 0);
  }

  std::vector<StudyTip> tips;
  Ref<Object> banner, cover, card, farewell, countdown, testSuite;
  Ref<Image> bannerIcon, picture, progress;
  Ref<Text> bannerText, title, advice, secondsLeft, units;

  Screen shown_ = Screen::None;
  size_t cardsShown_ = 0;
  float heldTimeScale_ = 0;
};

REGISTER(AdCards, {"Close", &AdCards::Close});

}  // namespace tarnwick
