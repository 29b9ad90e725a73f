/*
 * Keeps the one stack of open panels and turns the back key into steps down it. Opening a panel
 * pushes an entry; BackClick, called by close buttons and by the key alike, runs the top popup's
 * exit step, hides it and shows the entry below. Entries whose canvas group is gone are dropped
 * before either one looks at the stack.
 */
#include "base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "game/core/object_pooling.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/frontend/popups.h"
#include "game/level/game_manager.h"
#include "game/services/ads_controller.h"
#include "platform/advertising.h"
#include "platform/house_ads.h"

namespace tarnwick {
namespace {

constexpr float kSecondsBetweenBackSteps = 0.2f;

}  // namespace

void MainMenuCanvas::DropUnloadedPanels() {
  std::erase_if(stackCanvasGroup, [](const ClassList& entry) { return !entry.cg; });
}

void MainMenuCanvas::PushStack(const ClassList& entry) {
  log::Debug("{}", entry.cg->object().name);
  DropUnloadedPanels();
  auto& stack = stackCanvasGroup;
  // A transient top gives way to whatever is pushed. From page and settings, opening the language
  // popup leaves page and language, so one back step returns to the page.
  if (!stack.empty() && stack.back().type == PanelOpenType::Transient) {
    stack.back().cg->Show(false);
    stack.pop_back();
  } else if (!stack.empty() && entry.type == PanelOpenType::Page) {
    stack.front().cg->Show(false);
    stack.back().cg->Show(false);
  }
  // A popup opened twice, as by an item that completes a set, must still close with one tap.
  std::erase_if(stack, [&](const ClassList& old) { return old.cg == entry.cg; });
  entry.cg->Show(true);
  stack.push_back(entry);
}

void MainMenuCanvas::BackClick() {
  DropUnloadedPanels();
  auto& stack = stackCanvasGroup;
  // The bottom entry is not popped here, so there is one left to show after the pop.
  if (stack.size() > 1) {
    // An exit step must leave the stack alone: the next lines hide and pop whatever is on top by
    // then.
    RunExitStep(stack.back().idPopup);
    stack.back().cg->Show(false);
    stack.pop_back();
    stack.back().cg->Show(true);
  } else if (Root().m_SceneName == SCENENAME::Menu && Input::Get().IsHeld(Input::Key::Back)) {
    // Close buttons reach this branch too; without the test for the key, a tap could offer to
    // quit.
    popupQuit->OpenPanel(PanelOpenType::Stacked);
  }
}

void MainMenuCanvas::RunExitStep(IDPOPUP popup) {
  switch (popup) {
    case IDPOPUP::Pause:
      return Manager().Resume(PausedBy::Menu);
    case IDPOPUP::Hint:
      return Manager().popupHint->EventExit();
    case IDPOPUP::Pickup:
      return Manager().popupPickupObject->EventPickup();
    case IDPOPUP::ComingSoon:
      return Manager().popupComming->EventExit();
    case IDPOPUP::Language:
      return m_popupSetting->popupLanguage->EventExit();
    case IDPOPUP::Rate:
      return ObjectPooling::AdsController->popupRate->CloseUIAnim();
    default:
      return;
  }
}

void MainMenuCanvas::Update() {
  // The key must not close the popup that is waiting behind an advert for its reward.
  if (HouseAds::Get().CoversScreen()) return;
  if (Advertising::Get().CoversScreen()) return;  // The popups behind an advert must stay.
  // A key held down repeats: half a second gives steps at about 0, 0.2 and 0.4 seconds.
  if (!canEscape && Input::Get().IsHeld(Input::Key::Back)) Run(DelayEscape());
}

Routine MainMenuCanvas::DelayEscape() {
  log::Debug("Click key code = Escape");
  canEscape = true;
  Guarded([this] { BackClick(); });
  co_await RealSeconds(kSecondsBetweenBackSteps);
  canEscape = false;
}

}  // namespace tarnwick
