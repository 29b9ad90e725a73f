#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class Text;

/// The loading screen, and the one way from scene to scene. It lasts for the whole run.
class LoadingScene : public Component {
 public:
  void Declare(Fields& f) override;
  void Awake() override;

  void LoadNewScene(const std::string& sceneName, Scenes::Mode mode);
  /// Empties the progress bar and blocks input, without showing or loading anything.
  void LoadRestartScene();
  bool IsLoading() const;

 private:
  Routine LoadScene(std::string sceneName, Scenes::Mode mode);

  Ref<CanvasGroup> cgThis;
  Ref<Image> sliderProgress;
  Ref<Text> txtLevel;
};

/// Loads `levelCur` over the menu, in place of the level that is up, if any.
void LoadCurrentLevel();

/// A level index as the player sees it: "01" for 0.
std::string LevelLabel(int index);

}  // namespace tarnwick
