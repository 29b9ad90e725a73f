#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace tarnwick {

class CanvasGroup;

/// A few notes laid over the first level, once for each installation. A tap goes on to the next.
class Tutorial : public Component {
 public:
  void Declare(Fields& f) override;
  void Awake() override;

  void StartTutorial();
  void Button_Click();

 private:
  void SaveTutorial() const;

  Ref<CanvasGroup> cg;
  std::vector<Ref<class StepTutorial>> listStepTut;
  int stepCur = 0;
};

}  // namespace tarnwick
