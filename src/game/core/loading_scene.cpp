#include "game/core/loading_scene.h"

#include "base/log.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/object_pooling.h"
#include "game/data/constants.h"
#include "platform/preferences.h"

namespace tarnwick {
namespace {

void ApplyLanguage() {
  const std::string& system = Application::Get().systemLanguage;
  log::Debug("{}", system);
  Preferences& preferences = Preferences::Get();
  if (!preferences.HasKey(ObjectTag::LANGUAGE)) {
    preferences.SetInt(ObjectTag::LANGUAGE, system.find("Vietnamese") != std::string::npos);
    preferences.Save();
  }
  const bool vietnamese = preferences.GetInt(ObjectTag::LANGUAGE) == 1;
  Texts::Get().language = vietnamese ? Language::Vietnamese : Language::English;
}

}  // namespace

REGISTER(LoadingScene);

void LoadingScene::Declare(Fields& f) {
  f.Required(FIELD(sliderProgress));
  f.Required(FIELD(txtLevel));
}

void LoadingScene::Awake() {
  if (ObjectPooling::LoadingScene) return object().Destroy();
  Application::Get().targetFrameRate = 60;
  cgThis = object().Get<CanvasGroup>();
  object().SetParent(nullptr);
  object().persistent = true;
  ApplyLanguage();

  if (ObjectPooling::THIS) {
    ObjectPooling::LoadingScene = this;
  } else {
    Scenes::ReadAhead(ObjectTag::Scene_Menu);
    After(0.5f, [this] { LoadNewScene(ObjectTag::Scene_Menu, Scenes::Mode::Single); });
  }
}

bool LoadingScene::IsLoading() const { return cgThis->takesInput; }

void LoadingScene::LoadNewScene(const std::string& sceneName, Scenes::Mode mode) {
  sliderProgress->fillAmount = 0;
  cgThis->Show(true);
  Run(LoadScene(sceneName, mode));
}

void LoadingScene::LoadRestartScene() {
  sliderProgress->fillAmount = 0;
  cgThis->alpha = 0;
  cgThis->takesInput = true;
}

Routine LoadingScene::LoadScene(std::string sceneName, Scenes::Mode mode) {
  const bool isLevel = sceneName == ObjectTag::Scene_GamePlay;
  if (ObjectPooling::THIS) Root().ReleaseLevel();
  if (isLevel) {
    Root().LoadLevel();
    txtLevel->SetParameter("VALUE", LevelLabel(Root().levelCur));
  }
  txtLevel->object().SetActive(isLevel);

  // Its first step comes in the next frame, after what was released has gone.
  const auto loading = Scenes::Get().Load(sceneName, mode);
  // A level's scene waits for the level; any other shows as soon as it is ready.
  loading->allowActivation = !isLevel;
  bool released = false;
  while (!loading->isDone) {
    // Once the scene is built, after the level's parts, what the last level left behind can go:
    // now, before the new pictures arrive, and not a few seconds later on top of them.
    if (!released && loading->progress > 0) {
      released = true;
      Assets::Get().ReleaseAllUnused();
    }
    sliderProgress->fillAmount = loading->progress;
    // The level appears in the same frame as its scene, so its props never start without it.
    if (isLevel && loading->progress >= Loading::kReady && Root().IsLevelReady()) {
      Root().ShowLevel();
      loading->allowActivation = true;
    }
    co_await NextFrame();
  }
  sliderProgress->fillAmount = 1;
  if (!loading->root) Application::Get().sceneFailed = true;
  co_await NextFrame();

  if (!ObjectPooling::THIS) {
    object().Destroy();
    co_return;
  }
  ObjectPooling::LoadingScene = this;
  cgThis->Show(false);
}

void LoadCurrentLevel() {
  Scenes::Get().Unload(ObjectTag::Scene_GamePlay);
  Root().m_SceneName = SCENENAME::GamePlay;
  ObjectPooling::LoadingScene->LoadNewScene(ObjectTag::Scene_GamePlay, Scenes::Mode::Additive);
}

std::string LevelLabel(int index) { return fmt::format("{:02}", index + 1); }

}  // namespace tarnwick
