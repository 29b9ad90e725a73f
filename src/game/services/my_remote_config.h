#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// Decides how often interstitials come, by three lists that can be changed remotely.
class MyRemoteConfig : public Component {
 public:
  void Start() override;

  /// The pacing tier of the current level.
  int LevelSpace() const;
  /// Whether an interstitial is due, after a level of that many seconds and that many plays
  /// since the last one. Never sooner than the tier's seconds after the last one.
  bool EnoughContidionToShowAds(int tier, int levelSectionTime, int playCount,
                                int sinceInterstitial) const;

  /// "3, 15,35" gives 3, 15 and 35. Nothing if any piece is not an integer.
  static std::optional<std::vector<int>> ParseStringToList(std::string text);

 private:
  Routine InitializeRemoteConfig();
  Routine FetchData();
  /// Takes the three lists from the service: all of them or none.
  bool ParseAllDataToList();

  /// By tier: the level index at which it begins, then the plays and the seconds that make an
  /// interstitial due.
  std::vector<int> settingLevelList, settingPlayList, settingTimeNormalList;
};

}  // namespace tarnwick
