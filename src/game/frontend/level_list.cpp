/*
 * Runs the paged level list. Opening it hooks up the scroller, builds the level data, reloads, and
 * jumps to the page of the player's next level. Buttons and drags both end in `JumpToPage`, which
 * holds the current page in range and updates the page label and the two buttons.
 */
#include "game/frontend/level_list.h"

#include <algorithm>

#include "base/log.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"

namespace tarnwick {
namespace {

constexpr int numberOfMastersPerCell = 6;
constexpr float kJumpSeconds = 0.5f;

}  // namespace

REGISTER(UILevelManager, {"Buton_Pre", &UILevelManager::Buton_Pre},
         {"Button_Next", &UILevelManager::Button_Next});

void UILevelManager::Declare(Fields& f) {
  f.Required(FIELD(masterScroller));
  f.Required(FIELD(masterCellViewPrefab));
  f.Required(FIELD(btnNext));
  f.Required(FIELD(btnPre));
  f.Required(FIELD(txtPageCur));
}

void UILevelManager::Start() {
  // `exchange` returns the old value, so the Start that finds the flag unset only sets it, and
  // later ones open the list.
  if (std::exchange(Root().firstPlay2, true)) OpenUILevel();
}

void UILevelManager::OpenUILevel() {
  // The list is set up once; further calls do nothing.
  if (!std::exchange(isloadData, true)) OpenUILevelUnlockAll();
}

void UILevelManager::OpenUILevelUnlockAll() {
  masterScroller->delegate = this;
  masterScroller->onDragEnd = [this] { OnEndDragComplete(); };
  CurentLevel(Root().m_UserData.levelNext);
}

void UILevelManager::CurentLevel(int levelCur) {
  log::Debug("Page in level = {}", levelCur);
  _data.clear();
  for (int level = 0; level < Root().sumLevel; ++level) {
    // `level` counts from 0 but `IDLEVEL` from 1. The next level itself is unlocked too.
    _data.push_back({level, IDLEVEL{level + 1}, level <= Root().m_UserData.levelNext});
  }
  masterScroller->ReloadData();
  JumpToPage(levelCur / numberOfMastersPerCell);
}

int UILevelManager::NumberOfCells() const {
  // Rounds up, so 13 levels take 3 pages.
  return (static_cast<int>(_data.size()) + numberOfMastersPerCell - 1) / numberOfMastersPerCell;
}

Object& UILevelManager::ViewOfCell(int page) {
  Object& view = masterScroller->TakeView(masterCellViewPrefab);
  view.name = fmt::format("Master Cell {}", page);
  Ref(view.Get<Quillfern::UI::MasterCellView>())->SetData(_data, page * numberOfMastersPerCell);
  return view;
}

void UILevelManager::TurnPage(int by) {
  // Ignores taps until the jump under way reports its end, so quick taps do not skip pages.
  if (std::exchange(isSnapping, true)) return;
  PlaySoundFX(Clip::UI_Tap);
  JumpToPage(jumpDataIndex + by);
}

void UILevelManager::OnEndDragComplete() {
  // Snaps to the nearest page: an offset of 1.6 cells goes to page 2, counted from 0.
  JumpToPage(static_cast<int>(std::lround(masterScroller->Offset().x / CellSize())));
}

void UILevelManager::JumpToPage(int page) {
  const int pages = NumberOfCells();
  jumpDataIndex = std::clamp(page, 0, pages - 1);
  masterScroller->JumpTo(jumpDataIndex, kJumpSeconds, [this] { isSnapping = false; });
  txtPageCur->SetText(fmt::format("{:02}/{:02}", jumpDataIndex + 1, pages));
  btnPre->SetInteractable(jumpDataIndex > 0);
  btnNext->SetInteractable(jumpDataIndex < pages - 1);
}

}  // namespace tarnwick
