/*
 * Gives every panel its show, hide and open steps, and bouncing panels their scale animation.
 * OpenPanel goes through the menu canvas's stack, while OpenUI and CloseUI only switch the canvas
 * group. Both bounces share one tween on imgAnim, so a new one replaces the old.
 */
#include "game/frontend/panel_base.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/frontend/main_menu_canvas.h"

namespace tarnwick {
namespace {

constexpr float kShrunk = 0.8f;
constexpr float kBounceSeconds = 0.15f;

}  // namespace

void PanelBase::Declare(Fields& f) {
  f.Required(FIELD(m_IDPopup));
  f.Optional(FIELD(imgBg));
  f.Optional(FIELD(bgAsset));
  cgThis = object().Get<CanvasGroup>();
  // Reported here because the other methods use cgThis without a check.
  if (!cgThis) f.source().Fail("a panel needs a CanvasGroup on its object");
}

void PanelBase::OpenUI() { cgThis->Show(true); }
void PanelBase::CloseUI() { cgThis->Show(false); }

void PanelBase::OpenPanel(PanelOpenType type) {
  // A panel without imgBg never asks for a picture; one with it asks at each opening.
  if (imgBg) {
    Scenes::Get().LoadPicture(*this, bgAsset, [this](auto picture) { imgBg->Show(picture); });
  }
  ObjectPooling::MainMenu->PushStack({cgThis, type, m_IDPopup});
}

void PanelBase::TapAndGoBack() {
  PlaySoundFX(Clip::UI_Tap);
  ObjectPooling::MainMenu->BackClick();
}

void BouncingPanel::Declare(Fields& f) {
  PanelBase::Declare(f);
  f.Required(FIELD(imgAnim));
}

void BouncingPanel::BounceIn(std::function<void()> done) {
  Bounce(kShrunk, 1).With(Ease::InBounce).Then(std::move(done));
}

void BouncingPanel::BounceOut(std::function<void()> done) {
  Bounce(1, kShrunk).With(Ease::OutBounce).Then(std::move(done));
}

Tween& BouncingPanel::Bounce(float from, float to) {
  // Reopened while it was closing, it must not be closed by the old bounce's ending.
  Animate(*imgAnim).Kill();
  // A killed bounce may stop at any scale, so the start is set outright: 0.8 on the way in, 1 on
  // the way out.
  imgAnim->localScale = {from, from};
  return Animate(*imgAnim).Scale({to, to}, kBounceSeconds).Unscaled();
}

}  // namespace tarnwick
