#pragma once

#include <string>
#include <vector>

#include "engine/ui/recycling_list.h"
#include "game/frontend/level_cells.h"

namespace tarnwick {

class Button;

/// The level list: pages of level cards, turned by two buttons or by dragging.
class UILevelManager : public Component, RecyclingList::Delegate {
 public:
  void Declare(Fields& f) override;
  void Start() override;

  /// Builds the list, the first time only.
  void OpenUILevel();
  void OpenUILevelUnlockAll();
  /// Refreshes the locks and slides to the page that holds the level of that index.
  void CurentLevel(int levelCur);

  void Buton_Pre() { TurnPage(-1); }
  void Button_Next() { TurnPage(1); }

 private:
  int NumberOfCells() const override;
  float CellSize() const override { return masterScroller->object().size.x; }
  Object& ViewOfCell(int page) override;

  void TurnPage(int by);
  void OnEndDragComplete();
  void JumpToPage(int page);

  std::vector<Quillfern::UI::Data> _data;
  Ref<RecyclingList> masterScroller;
  std::string masterCellViewPrefab;
  Ref<Button> btnNext, btnPre;
  Ref<Text> txtPageCur;
  /// The page it shows, or is on its way to.
  int jumpDataIndex = 0;
  /// A page button's jump is running.
  bool isSnapping = false;
  bool isloadData = false;
};

}  // namespace tarnwick
