#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/service.h"

namespace tarnwick {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Opened, FailedToShow, EarnedReward, Closed };

/// What a provider may use to choose an advert. None of it is learnt from the player.
struct AdRequest {
  std::vector<std::string> testDevices;
  std::string keyword, gender, birthday;
  bool childDirected = false;
  std::vector<std::pair<std::string, std::string>> extras;
};

/// One advert. Letting go of it takes a banner off the screen; a full-screen one plays on.
class Ad {
 public:
  /// `message` says what went wrong, for the two failures.
  using Listener = std::function<void(AdEvent, const std::string& message)>;

  virtual ~Ad() = default;
  /// A full-screen advert can be shown once: after that it is no longer loaded.
  virtual bool IsLoaded() const = 0;
  /// A banner needs this only after `Hide`: it appears as soon as it is loaded.
  virtual void Show() = 0;
  /// For banners.
  virtual void Hide() = 0;
};

/// A provider of adverts. Every callback is made from `Update`, in the order of the events.
class Advertising : public Service<Advertising> {
 public:
  struct Options {
    bool pauseGameWhileShowing = false;
    bool hasUserConsent = false, isAgeRestricted = false;
  };
  struct Adapter {
    std::string name;
    bool ready = false;
  };
  using Initialized = std::function<void(const std::vector<Adapter>&)>;

  virtual ~Advertising() = default;

  virtual void Initialize(const Options& options, Initialized done) = 0;
  virtual std::shared_ptr<Ad> Load(AdFormat format, const std::string& unitId,
                                   const AdRequest& request, Ad::Listener listener) = 0;
  virtual void ShowTestSuite() = 0;
  /// Whether something of the provider's fills the screen.
  virtual bool CoversScreen() const = 0;
  /// Once a frame, with the real time that has passed.
  virtual void Update(double seconds) = 0;
};

}  // namespace tarnwick
