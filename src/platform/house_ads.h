#pragma once

#include <map>

#include "platform/advertising.h"

namespace tarnwick {

/// Advertises nothing but the game itself, and so needs no network and sends nothing. It keeps
/// track of what should be on the screen; drawing that is the game's business.
class HouseAds : public Advertising, public Service<HouseAds> {
 public:
  using Service<HouseAds>::Get;

  enum class Screen { None, Interstitial, Rewarded, TestSuite };
  static constexpr double kRewardSeconds = 5;

  /// Makes it behave like a provider on a poor connection.
  struct Trouble {
    double initializeSeconds = 0, loadSeconds = 0;
    bool failToLoad = false, failToShow = false;
  };
  struct Unit {
    std::string id;
    AdRequest request;
    int loads = 0;
  };

  void Initialize(const Options& options, Initialized done) override;
  std::shared_ptr<Ad> Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                           Ad::Listener listener) override;
  void ShowTestSuite() override;
  bool CoversScreen() const override { return screen_ != Screen::None; }
  void Update(double seconds) override;

  Screen screen() const { return screen_; }
  bool ShowsBanner() const;
  /// Until the rewarded card pays and closes by itself.
  double SecondsLeft() const { return paysAt_ - now_; }
  /// The player dismisses what fills the screen. A rewarded card then pays nothing.
  void Close();

  const Options& options() const { return options_; }
  /// What was last asked for in each format.
  const std::map<AdFormat, Unit>& units() const { return units_; }

  Trouble trouble;

 private:
  class Card;

  void Open(const std::shared_ptr<Card>& card);
  void Tell(std::shared_ptr<Card> card, AdEvent event, std::string message = "");

  Options options_;
  std::map<AdFormat, Unit> units_;
  /// By the time at which they are due.
  std::multimap<double, std::function<void()>> steps_;
  double now_ = 0, paysAt_ = 0;
  Screen screen_ = Screen::None;
  std::shared_ptr<Card> playing_;
  std::weak_ptr<Card> banner_;
};

}  // namespace tarnwick
