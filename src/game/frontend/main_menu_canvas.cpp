/*
 * Moves the first screen between its start panel and its level list, and from there into a level
 * and back. The start panel's list button only sets an animator flag; the event EventAnimButton
 * then shows the list and builds it. Play picks the level, hides the canvas and starts the load,
 * and ShowCanvas is the way back, straight to the list. Both views record themselves in
 * m_SceneName, which the back step reads before it offers to quit.
 */
#include "game/frontend/main_menu_canvas.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/ui/text.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/frontend/level_list.h"
#include "game/services/ads_controller.h"

namespace tarnwick {
namespace {

// Indices count from zero, while saved progress may stand at sumLevel, one past the last. With 70
// levels, 70 becomes 69 and 12 stays 12.
int AtMostLastLevel(int index) { return std::min(index, Root().sumLevel - 1); }

/// Takes its object out of a release build.
class DebugOnly : public Component {
#ifdef NDEBUG
  void Awake() override { object().Destroy(); }
#endif
};

}  // namespace

/// The first screen. Its list button plays a short animation, whose event opens the level list.
class PanelStart : public Component {
 public:
  void Declare(Fields& f) override {
    f.Required(FIELD(mainMenu));
    f.Required(FIELD(anim));
  }

  void Button_Menu() {
    anim->SetBool("isScale", true);
    PlaySoundFX(Clip::UI_Tap);
  }

  void EventAnimButton() {
    mainMenu->OpenMenuLevel();
    mainMenu->uILevelManager->OpenUILevel();
  }

  Ref<Animator> anim;

 private:
  Ref<MainMenuCanvas> mainMenu;
};

REGISTER(DebugOnly);
REGISTER(PanelStart, {"Button_Menu", &PanelStart::Button_Menu},
         {"EventAnimButton", &PanelStart::EventAnimButton}, "MenuClickFMS");
REGISTER(MainMenuCanvas, {"Button_Start", &MainMenuCanvas::Button_Start},
         {"OpenSetting", &MainMenuCanvas::OpenSetting}, {"OpenQuit", &MainMenuCanvas::OpenQuit},
         {"Button_Unlock", &MainMenuCanvas::Button_Unlock},
         {"Button_TestSuit", &MainMenuCanvas::Button_TestSuit});

void MainMenuCanvas::Declare(Fields& f) {
  PanelBase::Declare(f);
  f.Required(FIELD(cgStart));
  f.Required(FIELD(cgLevel));
  f.Required(FIELD(panelStart));
  f.Required(FIELD(uILevelManager));
  f.Required(FIELD(localizationParamsLevel));
  f.Required(FIELD(bgMainMenu));
  f.Required(FIELD(m_popupSetting));
  f.Required(FIELD(popupQuit));
}

void MainMenuCanvas::Start() {
  // This must come first: OpenUIHome pushes the canvas onto the stack through this very pointer.
  ObjectPooling::MainMenu = this;
  OpenUIHome();
  panelStart->anim->enabled = !Root().firstPlay;
  // The exchange hands back the old flag and leaves it true. A start that finds false goes on to
  // the start panel; one that finds true ends here with the list. The animator line above needs
  // the old value too, so it has to stay before this one.
  if (std::exchange(Root().firstPlay, true)) return OpenMenuLevel();

  cgStart->Show(true);
  cgLevel->Show(false);
  const int next = AtMostLastLevel(Root().m_UserData.levelNext);
  localizationParamsLevel->SetParameter("VALUE", LevelLabel(next));
  Root().m_SceneName = SCENENAME::Start;
}

void MainMenuCanvas::OpenUIHome() { OpenPanel(PanelOpenType::Page); }

void MainMenuCanvas::OpenMenuLevel() {
  cgStart->Show(false);
  cgLevel->Show(true);
  Root().m_SceneName = SCENENAME::Menu;
}

void MainMenuCanvas::HideCanvas() {
  // Hides the canvas but pops nothing, so its entry stays in the stack beneath whatever a level
  // opens.
  CloseUI();
  bgMainMenu->SetActive(false);
  panelStart->anim->enabled = false;
  cgStart->Show(false);
  cgLevel->Show(false);
}

void MainMenuCanvas::ShowCanvas() {
  OpenUI();
  bgMainMenu->SetActive(true);
  uILevelManager->OpenUILevel();
  Root().SetCamCurrent();
  OpenMenuLevel();
}

void MainMenuCanvas::Play(int level) {
  Root().levelCur = AtMostLastLevel(level);
  HideCanvas();
  LoadCurrentLevel();
}

void MainMenuCanvas::Button_Start() {
  PlaySoundFX(Clip::UI_Tap);
  Play(Root().m_UserData.levelNext);
}

void MainMenuCanvas::OpenSetting() {
  PlaySoundFX(Clip::UI_Tap);
  m_popupSetting->OpenPanel(PanelOpenType::Transient);
}

void MainMenuCanvas::OpenQuit() { popupQuit->OpenPanel(PanelOpenType::Stacked); }

void MainMenuCanvas::Button_Unlock() {
  // This is the saved progress, not the level in play, which is Root().levelCur. Play clamps the
  // number when the start button next uses it.
  Root().m_UserData.levelCur = Root().m_UserData.levelNext = Root().sumLevel;
  Root().SaveDataUser();
  uILevelManager->OpenUILevelUnlockAll();
}

void MainMenuCanvas::Button_TestSuit() { ObjectPooling::AdsController->ShowMediationTestSuite(); }

}  // namespace tarnwick
