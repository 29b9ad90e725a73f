#pragma once

#include "game/frontend/popups.h"

namespace tarnwick {

struct MainMenuCanvas : PanelBase {
  void Start() override;
  void Button_Start();
  void BackClick() {}
  Ref<PopupSetting> m_popupSetting;
};

}  // namespace tarnwick
