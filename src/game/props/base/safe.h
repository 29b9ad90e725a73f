#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

NAMED_ENUM(SafeState, None, Close, Open, CloseWhenWadrobeFullLock);

/// A safe, which the searcher can open as easily as the girl.
class Safe : public ReactiveProp<SafeState> {
  using enum SafeState;

 public:
  Safe() {
    showStatusOnStart = false;
    looks = {{Close, "Shut"}, {CloseWhenWadrobeFullLock, "Shut"}};
  }

  /// The wardrobe has its third lock, and will make a decoy.
  void ChangeStatus() { statusCur = CloseWhenWadrobeFullLock; }

 private:
  void Declare(Fields& f) override;
  void ShowTest() override;
  void OnSearcherTouch(EnumAction action) override;
  void OpenOnTest();

  Ref<Object> objTest;
};

}  // namespace tarnwick
