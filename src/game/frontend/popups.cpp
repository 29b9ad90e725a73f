#include "engine/content/registry.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/level/game_manager.h"
#include "game/level/tutorial.h"

namespace tarnwick {

REGISTER(PopupWinGame);
REGISTER(PopupFailGame);
REGISTER(PopupPause);
REGISTER(PopupHint);
REGISTER(PopupRate);
REGISTER(PopupCommingSoon);
REGISTER(Tutorial);
REGISTER(PopupPickupObject, {"Button_OK", &PopupPickupObject::Button_OK});
REGISTER(MainMenuCanvas, {"Button_Start", &MainMenuCanvas::Button_Start});

void PopupPause::BackToMenu() {
  Root().ReleaseLevel();
  Scenes::Get().Unload("GamePlay");
  ObjectPooling::MainMenu->OpenUI();
}

void PopupPickupObject::Button_OK() {
  CloseUI();
  Manager().Resume(PausedBy::Pickup);
}

void MainMenuCanvas::Start() { ObjectPooling::MainMenu = this; }

void MainMenuCanvas::Button_Start() {
  Root().levelCur = Root().m_UserData.levelNext;
  CloseUI();
  LoadCurrentLevel();
}

}  // namespace tarnwick
