#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"
#include "engine/scene/object.h"

namespace tarnwick {

class CanvasGroup;
class Image;

/// A `Stacked` panel stays until a back step pops it; a `Transient` one also goes at the next push.
enum class PanelOpenType { Page, Stacked, Transient };

NAMED_ENUM(IDPOPUP, None, Menu, Level, Setting, Language, Pickup, Hint, Pause, Win, Lose,
           ComingSoon, Rate, NoInternet, NotLoadVideo, QuitGame);

/// A page or a popup, shown and hidden through the canvas group on its object.
class PanelBase : public Component {
 public:
  void Declare(Fields& f) override;

  /// These two leave the stack alone.
  void OpenUI();
  void CloseUI();
  /// Shows it on top of the menu canvas's stack, for the back step to close.
  void OpenPanel(PanelOpenType type);

 protected:
  /// What most close buttons do.
  void TapAndGoBack();

  Ref<CanvasGroup> cgThis;
  IDPOPUP m_IDPopup{};

 private:
  Ref<Image> imgBg;
  /// The address of a picture for `imgBg`, not loaded until the panel opens.
  std::string bgAsset;
};

/// A popup that bounces in and out.
class BouncingPanel : public PanelBase {
 public:
  void Declare(Fields& f) override;

 protected:
  void BounceIn(std::function<void()> done = {});
  void BounceOut(std::function<void()> done);

 private:
  Tween& Bounce(float from, float to);

  Ref<Object> imgAnim;
};

}  // namespace tarnwick
