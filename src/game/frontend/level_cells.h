#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/data/enums.h"

namespace tarnwick {

class Button;
class Image;
class Text;

namespace Quillfern::UI {

struct Data {
  /// Counted from 0.
  int level = 0;
  IDLEVEL idLEVEL{};
  bool isUnlock = false;
};

/// One level's card.
class RowCellView : public Component {
 public:
  void Declare(Fields& f) override;
  /// Null leaves its place on the page empty.
  void SetData(const Data* data);
  void Button_Start();

 private:
  Ref<Object> container, objLock, objCurrent;
  Ref<Button> btnClick;
  Ref<Image> imgThumbnail, imgIconLevel;
  Ref<Text> txtNumLevel;
  Color colorActive, colorDisActive;
  Data _data;
};

/// A row of cards.
struct CellView : Component {
  void Declare(Fields& f) override;
  void SetData(const std::vector<Data>& data, int startingIndex);

  std::vector<Ref<RowCellView>> rowCellViews;
};

/// A page of rows, top first.
struct MasterCellView : Component {
  void Declare(Fields& f) override;
  void SetData(const std::vector<Data>& data, int startingIndex);

  std::vector<Ref<CellView>> CellViews;
};

}  // namespace Quillfern::UI
}  // namespace tarnwick
