#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/service.h"

namespace tarnwick {

/// Texts by key that can be changed after the game has shipped. Nothing is cached between runs.
class RemoteConfig : public Service<RemoteConfig> {
 public:
  using Values = std::map<std::string, std::string>;

  struct Fetched {
    enum Status { Success, NoAddress, Throttled, Error };

    Status status = NoAddress;
    Values values;
    std::string error;
    long retryAfterSeconds = 0;
  };

  virtual ~RemoteConfig() = default;

  virtual bool CheckDependencies() = 0;
  /// Returns at once. `Poll` has the outcome.
  virtual void Fetch(const std::string& address) = 0;
  /// Nothing while the fetch is under way, then its outcome, once.
  virtual std::optional<Fetched> Poll() = 0;

  void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }
  void Activate(Values fetched) { active_ = std::move(fetched); }
  /// The active value, or else the default, or else empty.
  std::string GetString(const std::string& key) const;

 private:
  Values defaults_, active_;
};

/// Asks nobody, and answers what it was told to.
class CannedRemoteConfig : public RemoteConfig {
 public:
  bool CheckDependencies() override { return available; }
  void Fetch(const std::string&) override { fetching_ = true; }
  std::optional<Fetched> Poll() override;

  bool available = true;
  Fetched answer;

 private:
  bool fetching_ = false;
};

}  // namespace tarnwick
