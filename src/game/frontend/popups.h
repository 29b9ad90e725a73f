#pragma once

#include "game/data/enums.h"
#include "game/frontend/panel_base.h"

namespace tarnwick {

struct PopupWinGame : PanelBase {
  void SetButton() {}
};
struct PopupFailGame : PanelBase {
  void SetData() {}
  void PlaySound() {}
};
struct PopupPause : PanelBase {
  void BackToMenu();
};
struct PopupHint : PanelBase {
  void LoadDataHint() {}
  void WatchVideoHintSuccess() {}
  void WatchVideoFullAnswerSuccess() {}
};
struct PopupCommingSoon : PanelBase {
  void SetData() {}
};
struct PopupRate : PanelBase {
  void SetData() {}
};
struct PopupLanguage : PanelBase {
  void SetData() {}
};
struct PopupSetting : PanelBase {
  Ref<PopupLanguage> popupLanguage;
};
struct PopupPickupObject : PanelBase {
  void SetData(EnumObject) {}
  void OpenAnim() {}
  void Button_OK();
};

}  // namespace tarnwick
