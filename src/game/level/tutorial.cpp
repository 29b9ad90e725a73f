/*
 * Shows a fixed run of notes one at a time. `StartTutorial` raises the canvas and activates the
 * first, activation makes a note type its text, and `Button_Click` swaps it for the next or, after
 * the last, closes the canvas and saves.
 */
#include "game/level/tutorial.h"

#include "engine/anim/animator.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/ui/text.h"
#include "game/core/object_pooling.h"
#include "game/data/constants.h"
#include "platform/preferences.h"

namespace tarnwick {

/// Types its text when it is shown, and then sets its hand moving.
class StepTutorial : public Component {
 public:
  void Declare(Fields& f) override {
    f.Required(FIELD(txtTut));
    f.Required(FIELD(animator));
  }

  void OnEnable() override {
    txtTut->revealed = 0;
    // The animator waits for the typing to finish, so the hand does not move over a half-written
    // note.
    Animate()
        .Custom(GameConstant::timeDelay, [this](float t) { txtTut->revealed = t; })
        .With(Ease::Linear)
        .Then([this] { animator->enabled = true; });
  }

 private:
  Ref<Text> txtTut;
  Ref<Animator> animator;
};

REGISTER(StepTutorial);
REGISTER(Tutorial, {"Button_Click", &Tutorial::Button_Click});

void Tutorial::Declare(Fields& f) {
  f.Required(FIELD(listStepTut));
  // `Button_Click` indexes up to this constant without looking at the list's size, so the two must
  // agree.
  if (std::ssize(listStepTut) != GameConstant::numStepTutorial) f.source().Fail("expected 3 steps");
}

void Tutorial::Awake() { cg = object().Get<CanvasGroup>(); }

void Tutorial::StartTutorial() {
  cg->Show(true);
  listStepTut[stepCur]->object().SetActive(true);
}

void Tutorial::Button_Click() {
  listStepTut[stepCur]->object().SetActive(false);
  // With 3 steps the taps make `stepCur` 1, 2 and 3, and 3 is the value saved.
  if (++stepCur < GameConstant::numStepTutorial) {
    return listStepTut[stepCur]->object().SetActive(true);
  }
  cg->Show(false);
  SaveTutorial();
  ObjectPooling::ShowBanner();
}

void Tutorial::SaveTutorial() const {
  Preferences::Get().SetInt(ObjectTag::Tutorial, stepCur);
  Preferences::Get().Save();
}

}  // namespace tarnwick
