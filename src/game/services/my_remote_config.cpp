/*
 * Supplies the thresholds that decide when an interstitial may be shown. Built-in defaults are
 * parsed first, then a fetch is polled frame by frame, and its values replace them only if it
 * succeeds and all three lists parse. The lists are read side by side: the first says at which
 * level each tier begins, the others how many plays or seconds that tier asks for. `LevelSpace`
 * finds the tier for the current level, and `EnoughContidionToShowAds` tests one tier against the
 * counts it is given.
 */
#include "game/services/my_remote_config.h"

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "engine/content/registry.h"
#include "game/core/object_pooling.h"
#include "game/services/analytics_log_event.h"
#include "game/services/local_time.h"
#include "game/services/settings.h"
#include "platform/remote_config.h"

namespace tarnwick {
namespace {

using Fetched = RemoteConfig::Fetched;

constexpr auto adSettingLevel = "AdSetting_level";
constexpr auto adSettingPlay = "AdSetting_play";
constexpr auto adSettingTimeNormal = "AdSetting_time_normal";

RemoteConfig::Values Defaults() {
  // The first tier thus begins at level 3 and asks for 3 plays or 45 seconds.
  return {{adSettingLevel, "3,15,35,60,100,200"},
          {adSettingPlay, "3,2,2,2,2,2"},
          {adSettingTimeNormal, "45,45,50,55,55,60"}};
}

void LogOutcome(const Fetched& fetched) {
  const std::time_t now = local_time::Now();
  switch (fetched.status) {
    case Fetched::Success:
      log::Debug("Fetch completed successfully!");
      return log::Debug("Remote data loaded and ready (last fetch time {}).",
                        local_time::ToIso8601(now));
    case Fetched::NoAddress:
      return log::Debug("Fetch canceled.");
    case Fetched::Throttled:
      log::Debug("Fetch encountered an error.");
      return log::Warning("Fetch throttled until {}",
                          local_time::ToIso8601(now + fetched.retryAfterSeconds));
    case Fetched::Error:
      log::Debug("Fetch encountered an error.");
      return log::Warning("Fetch failed for unknown reason ({})", fetched.error);
  }
}

/// Remote lists may differ in length: a tier past the end reads the last entry.
bool Reaches(int value, const std::vector<int>& thresholds, int tier) {
  // An empty list is never reached, which switches its condition off.
  if (thresholds.empty()) return false;
  return value >= thresholds[std::clamp(tier, 0, static_cast<int>(thresholds.size()) - 1)];
}

}  // namespace

REGISTER(MyRemoteConfig);

void MyRemoteConfig::Start() {
  if (ObjectPooling::RemoteConfig) return object().Destroy();
  ObjectPooling::RemoteConfig = this;
  Run(InitializeRemoteConfig());
}

Routine MyRemoteConfig::InitializeRemoteConfig() {
  co_await NextFrame();  // The analytics wrapper may start after this component.
  if (!RemoteConfig::Get().CheckDependencies()) {
    co_return log::Error("The remote configuration's dependencies are not resolved: unavailable");
  }
  RemoteConfig::Get().SetDefaults(Defaults());
  // Parsed before the fetch begins, so the lists are usable while it runs and if it fails.
  ParseAllDataToList();
  log::Debug("Remote config ready!");
  Run(FetchData());
  // Does not wait for the fetch to finish.
  if (ObjectPooling::AnalyticsLogEvent) ObjectPooling::AnalyticsLogEvent->InitializeAnalytics();
}

Routine MyRemoteConfig::FetchData() {
  RemoteConfig& service = RemoteConfig::Get();
  log::Debug("Fetching data...");
  service.Fetch(Settings::Read().remoteConfigAddress);
  std::optional<Fetched> fetched;
  while (!fetched) {
    co_await NextFrame();
    fetched = service.Poll();
  }
  LogOutcome(*fetched);
  // Any other outcome leaves the current lists in force.
  if (fetched->status != Fetched::Success) co_return;
  service.Activate(std::move(fetched->values));
  Root().isLoadedRemoteConfig = ParseAllDataToList();
}

bool MyRemoteConfig::ParseAllDataToList() {
  const auto read = [](const char* key) {
    auto list = ParseStringToList(RemoteConfig::Get().GetString(key));
    if (!list) log::Warning("the remote value {} is not a list of integers", key);
    return list;
  };
  const auto levels = read(adSettingLevel), plays = read(adSettingPlay),
             times = read(adSettingTimeNormal);
  // All or nothing: one bad list leaves all three as they were, so tiers from different sets never
  // mix.
  if (!levels || !plays || !times) return false;
  settingLevelList = *levels;
  settingPlayList = *plays;
  settingTimeNormalList = *times;
  return true;
}

std::optional<std::vector<int>> MyRemoteConfig::ParseStringToList(std::string text) {
  std::vector<int> list;
  // Only a text with no characters gives an empty list. One of spaces alone is emptied below, and
  // then fails for want of a number.
  if (text.empty()) return list;
  std::erase(text, ' ');
  const char* const end = text.data() + text.size();
  for (const char* piece = text.data();;) {
    // Reads each number straight into a new last element. "3, 15" gives 3 and 15, while "3,",
    // "3,,5" and "3x" are all refused.
    const auto [after, error] = std::from_chars(piece, end, list.emplace_back());
    if (error != std::errc()) return std::nullopt;
    if (after == end) return list;
    if (*after != ',') return std::nullopt;
    piece = after + 1;
  }
}

int MyRemoteConfig::LevelSpace() const {
  if (settingLevelList.empty()) return 0;
  // Finds the first tier not yet begun, which needs the levels in ascending order. By the
  // defaults, level 20 stops at 35, index 2, and gives tier 1. Level 1 stops at index 0 and is
  // held at tier 0. Level 250 passes them all, so the length of the time list, 6, gives tier 5.
  const auto next =
      std::ranges::find_if(settingLevelList, [](int from) { return Root().levelCur < from; });
  const auto tiersBegun = next == settingLevelList.end() ? std::ssize(settingTimeNormalList)
                                                         : next - settingLevelList.begin();
  return std::max(0, static_cast<int>(tiersBegun) - 1);
}

bool MyRemoteConfig::EnoughContidionToShowAds(int tier, int levelSectionTime, int playCount,
                                              int sinceInterstitial) const {
  if (settingLevelList.empty() || Root().levelCur < settingLevelList.front()) return false;
  // Quick plays alone must not bring two interstitials closer than the tier's seconds.
  if (!settingTimeNormalList.empty() && !Reaches(sinceInterstitial, settingTimeNormalList, tier))
    return false;
  // Either count is enough once the gap is long enough. In tier 1 of the defaults, with 45 seconds
  // since the last interstitial, 2 plays pass, and so does 1 play with 45 seconds in the section.
  return Reaches(playCount, settingPlayList, tier) ||
         Reaches(levelSectionTime, settingTimeNormalList, tier);
}

}  // namespace tarnwick
