#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(ToolBoxState, None, Close, Drop);

/// A tool box with a tool in it.
class ToolBox : public WithState<ToolBoxState, ObjectToClick> {
  using enum ToolBoxState;

 public:
  ToolBox() {
    looks = {{Close, "Shut"}, {Drop, "Open"}};
    taps = {{Close, Drop, Clip::click, &objInBox}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objInBox));
  }

  Ref<Object> objInBox;
};

REGISTER(ToolBox);

}  // namespace tarnwick
