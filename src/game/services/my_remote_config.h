#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class MyRemoteConfig : public Component {
 public:
  void Start() override;
  int LevelSpace() const { return 0; }
  bool EnoughContidionToShowAds(int, int, int) const { return false; }
};

}  // namespace tarnwick
