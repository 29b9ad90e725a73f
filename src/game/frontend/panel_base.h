#pragma once

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace tarnwick {

enum class PanelOpenType { Page, Stacked, Transient };

class PanelBase : public Component {
 public:
  void OpenUI() { Ref(object().Get<CanvasGroup>())->Show(true); }
  void CloseUI() { Ref(object().Get<CanvasGroup>())->Show(false); }
  void OpenPanel(PanelOpenType) { OpenUI(); }
};

}  // namespace tarnwick
