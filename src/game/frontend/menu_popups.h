#pragma once

#include <vector>

#include "game/frontend/panel_base.h"

// The popups that last for the whole run, and open over the menu and over a level alike.

namespace tarnwick {

class Text;

class PopupLanguage : public PanelBase {
 public:
  void Declare(Fields& f) override;
  /// Ticks the stored language.
  void SetData();
  void Button_Toggle_English();
  void Button_Toggle_Vie();
  void Button_Confirm();
  void Button_Exit();
  /// Applies the stored language: only confirming changes it.
  void EventExit();

 private:
  void Tick(int language);

  Ref<Object> objEnglish, objVie;
  /// The choice that is ticked: 0 for English, 1 for Vietnamese.
  int idLangCur = 0;
};

class PopupSetting : public PanelBase {
 public:
  void Declare(Fields& f) override;
  void Start() override;
  void Button_Close() { TapAndGoBack(); }
  void Button_Rate();
  void Button_Privacy();
  void Button_Language();
  void Button_Feedback();

  Ref<PopupLanguage> popupLanguage;

 private:
  Ref<Text> txtVersion;
};

/// Five stars lead to the store page, fewer to a feedback mail.
class PopupRate : public BouncingPanel {
 public:
  void Declare(Fields& f) override;
  void SetData();
  template <int star>
  void SelectStar();
  void ButtonRate();
  void ButtonLater() { TapAndGoBack(); }
  /// However it is closed, it never again opens by itself.
  void CloseUIAnim();

 private:
  void LightStars(int count);

  Ref<Object> btnRate, btnFeedback;
  std::vector<Ref<Object>> listStarRate;
  int starRate = 0;
};

class PopupQuitGame : public PanelBase {
 public:
  void Button_No() { TapAndGoBack(); }
  void Button_Yes();
};

// The ads controller's two notices.
class PopupNoInternet : public PanelBase {};
class PopupNotLoadVideo : public PanelBase {};

}  // namespace tarnwick
