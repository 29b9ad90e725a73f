#pragma once

#include <vector>

#include "game/frontend/menu_popups.h"

namespace tarnwick {

class PanelStart;
class Text;
class UILevelManager;

/// An entry of the panel stack.
struct ClassList {
  Ref<CanvasGroup> cg;
  PanelOpenType type;
  IDPOPUP idPopup;
};

/// The start panel and the level list, and the one stack of open panels, which levels use too.
class MainMenuCanvas : public PanelBase {
 public:
  void Declare(Fields& f) override;
  void Start() override;
  void Update() override;

  // The stack (panel_stack.cpp).
  void PushStack(const ClassList& entry);
  /// Runs the exit step of the popup on top, then closes it.
  void BackClick();

  void OpenMenuLevel();
  void HideCanvas();
  /// With the level list: the start panel is seen once a run.
  void ShowCanvas();
  /// Leaves the menu for the level of that index, or for the last if there is no such level.
  void Play(int level);

  void Button_Start();
  void OpenSetting();
  void OpenQuit();
  void Button_Unlock();
  void Button_TestSuit();

  Ref<PopupSetting> m_popupSetting;
  Ref<UILevelManager> uILevelManager;

 private:
  void OpenUIHome();
  void DropUnloadedPanels();
  void RunExitStep(IDPOPUP popup);
  Routine DelayEscape();

  /// Bottom first.
  std::vector<ClassList> stackCanvasGroup;
  Ref<CanvasGroup> cgStart, cgLevel;
  Ref<PopupQuitGame> popupQuit;
  Ref<PanelStart> panelStart;
  Ref<Text> localizationParamsLevel;
  Ref<Object> bgMainMenu;
  /// The back key has just been acted on.
  bool canEscape = false;
};

}  // namespace tarnwick
