/*
 * Shows a recycling list at work on made-up data. Start builds the data and hands the list its
 * delegate; the list then asks that delegate for the number of cells, their size and a view for an
 * index. Each view is filled from the entry at the same index.
 */
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "game/data/constants.h"

namespace tarnwick::Quillfern::GamePlay::UI {

struct Data {
  std::string someText;
};

class CellView : public Component {
 public:
  void Declare(Fields& f) override { f.Optional(FIELD(someTextText)); }

  void SetData(const Data& data) {
    if (someTextText) someTextText->SetText(data.someText);
  }

 private:
  Ref<Text> someTextText;
};

/// Fills a recycling list with five numbered cells, to try its scrolling.
class UIDragObject : public Component, public RecyclingList::Delegate {
  void Declare(Fields& f) override {
    f.Required(FIELD(scroller));
    f.Required(FIELD(cellViewPrefab));
  }

  void Start() override {
    // Gives "Cell Data Index 0" to "Cell Data Index 4". The entries must exist before the reload,
    // since `NumberOfCells` counts them.
    for (int i = 0; i < 5; ++i) data_.push_back({"Cell Data Index " + std::to_string(i)});
    scroller->delegate = this;
    scroller->ReloadData();
  }

  int NumberOfCells() const override { return static_cast<int>(data_.size()); }
  float CellSize() const override { return GameConstant::widthDragObj; }

  Object& ViewOfCell(int index) override {
    Object& view = scroller->TakeView(cellViewPrefab);
    // A view may have shown another index before, so both its name and its text are set each time.
    view.name = "Cell " + std::to_string(index);
    Ref(view.Get<CellView>())->SetData(data_[index]);
    return view;
  }

  Ref<RecyclingList> scroller;
  std::string cellViewPrefab;
  std::vector<Data> data_;
};

// The level list has the plain name.
static const Registration<CellView> kRegisteredCellView("UI.CellView", {});
REGISTER(UIDragObject);

}  // namespace tarnwick::Quillfern::GamePlay::UI
