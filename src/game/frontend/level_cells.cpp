/*
 * Fills a page of level cards from one flat list of levels. The page passes each row the index of
 * its first level, the row passes each card its own level or null, and the card shows it. A tap on
 * the card's button then starts the level the card last showed.
 */
#include "game/frontend/level_cells.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/frontend/main_menu_canvas.h"

namespace tarnwick::Quillfern::UI {

REGISTER(RowCellView, {"Button_Start", &RowCellView::Button_Start});
REGISTER(CellView);
REGISTER(MasterCellView);

void RowCellView::Declare(Fields& f) {
  f.Required(FIELD(container));
  f.Required(FIELD(objLock));
  f.Required(FIELD(objCurrent));
  f.Required(FIELD(btnClick));
  f.Required(FIELD(imgThumbnail));
  f.Required(FIELD(imgIconLevel));
  f.Required(FIELD(txtNumLevel));
  f.Required(FIELD(colorActive));
  f.Required(FIELD(colorDisActive));
}

void RowCellView::SetData(const Data* data) {
  container->SetActive(data != nullptr);
  if (!data) return;
  // A copy, because the tap and the picture's arrival both come after this call and need the level
  // then.
  _data = *data;
  btnClick->SetInteractable(_data.isUnlock);
  objLock->SetActive(!_data.isUnlock);
  objCurrent->SetActive(_data.level == Root().m_UserData.levelNext);
  txtNumLevel->SetText(LevelLabel(_data.level));
  imgIconLevel->color = _data.isUnlock ? colorActive : colorDisActive;

  // Cleared first, so that a reused card does not keep its former level's picture while it waits,
  // or for good if the new level is locked.
  imgThumbnail->Show(nullptr);
  if (!_data.isUnlock) return;
  const IDLEVEL asked = _data.idLEVEL;
  ObjectPooling::GetSpriteAvaLevel(static_cast<int>(asked), *this, [this, asked](auto picture) {
    // By now the card may have been recycled for another level.
    if (_data.idLEVEL == asked) imgThumbnail->Show(picture);
  });
}

void RowCellView::Button_Start() {
  PlaySoundFX(Clip::UI_Tap);
  ObjectPooling::SoundManager->PlaySoundBG();
  ObjectPooling::MainMenu->Play(_data.level);
}

void CellView::Declare(Fields& f) { f.Required(FIELD(rowCellViews)); }

void CellView::SetData(const std::vector<Data>& data, int startingIndex) {
  for (int index = startingIndex; const auto& cell : rowCellViews) {
    // Places past the end get null: with 8 levels, a page starting at 6 shows two cards and hides
    // the rest.
    cell->SetData(index < std::ssize(data) ? &data[index] : nullptr);
    ++index;
  }
}

void MasterCellView::Declare(Fields& f) { f.Required(FIELD(CellViews)); }

void MasterCellView::SetData(const std::vector<Data>& data, int startingIndex) {
  for (int index = startingIndex; const auto& row : CellViews) {
    row->SetData(data, index);
    // Rows may differ in length. With three cards in each, a page starting at 6 starts its rows at
    // 6, 9 and so on.
    index += static_cast<int>(row->rowCellViews.size());
  }
}

}  // namespace tarnwick::Quillfern::UI
