/*
 * Fills the inventory and joins items into new ones. Each item gets a slot in `listDragObjects`; a
 * used slot is hidden but stays in the list, so searches and counts see it too. New items arrive
 * through `Receive`, which shows the pickup popup and pauses play.
 */
#include <algorithm>

#include "engine/content/loader.h"
#include "game/core/sound_manager.h"
#include "game/frontend/popups.h"
#include "game/level/drag_drop.h"
#include "game/level/game_manager.h"

namespace tarnwick {

void GameManager::AddSlot(EnumObject item) {
  Object& slot = Build(dragDropObject, NameOf(item));
  slot.SetParent(&dragDropContainer->object(), Keep::LocalPlace);
  slot.SetActive(true);
  listDragObjects.emplace_back(slot.Get<DragDropObject>());
  listDragObjects.back()->SetAva(item);
  // Only after the slot has joined the bar, so that it is numbered and laid out with the others.
  dragDropContainer->InitializeDragDrop();
}

void GameManager::PopupPickup(EnumObject item) {
  if (canClickAction) return;
  WhenNotPaused([this, item] {
    // Checked again after the wait, because a search or an ending may have replaced the pause.
    if (m_stateGame == StateGame::None) Receive(item);
  });
}

void GameManager::Receive(EnumObject item) {
  AddSlot(item);
  const auto isCardBoard = [](const auto& slot) {
    return slot->enumObject == EnumObject::CardBoard;
  };
  // The new slot is already counted. On the third piece of cardboard all three are hidden and one
  // `ThreeCardBoard` is received instead. That item fails this test, so the call nests only once,
  // and the popup shows just the joined item.
  if (item == EnumObject::CardBoard && std::ranges::count_if(listDragObjects, isCardBoard) == 3) {
    for (const auto& slot : listDragObjects) {
      if (isCardBoard(slot)) slot->object().SetActive(false);
    }
    return Receive(EnumObject::ThreeCardBoard);
  }

  dragDropContainer->CancelDrag();
  PlaySoundFX(Clip::collect_Item);
  popupPickupObject->SetData(item);
  popupPickupObject->OpenPanel(PanelOpenType::Stacked);
  popupPickupObject->OpenAnim();
  Pause(PausedBy::Pickup);
}

// The first slot of that kind, hidden or not; null if the item was never received.
DragDropObject* GameManager::FindSlot(EnumObject item) const {
  const auto found =
      std::ranges::find(listDragObjects, item, [](const auto& slot) { return slot->enumObject; });
  return found == listDragObjects.end() ? nullptr : found->get();
}

void GameManager::HideObjectDrag(EnumObject item) {
  if (DragDropObject* slot = FindSlot(item)) slot->object().SetActive(false);
}

void GameManager::Combine(EnumObject first, EnumObject second, EnumObject result) {
  // Hidden slots count, so a part still serves after `OnDragEnd` has hidden it.
  if (!FindSlot(first) || !FindSlot(second)) return;
  HideObjectDrag(first);
  HideObjectDrag(second);
  // Its parts are gone, so the blocker must not refuse it.
  WhenNotPaused([this, result] {
    if (m_stateGame == StateGame::None) Receive(result);
  });
}

void GameManager::CheckSmallRopeCoin() {
  Combine(EnumObject::SmallRope, EnumObject::Coin, EnumObject::CoinHypnotized);
}

void GameManager::CheckTestPaperFlower() {
  Combine(EnumObject::OnePaperFlower, EnumObject::Test, EnumObject::TestPaperFlower);
}

}  // namespace tarnwick
