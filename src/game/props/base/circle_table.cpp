#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(CircleTableState, None, Idle);

/// A table to work on the test at. Any drop lays the test there in place of the pen.
class CircleTable : public ReactiveProp<CircleTableState> {
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objTest));
    Needed(f, FIELD(objColorPen));
  }

  void ShowTest() override {
    objTest->SetActive(true);
    objColorPen->SetActive(false);
  }

  Ref<Object> objTest, objColorPen;
};

REGISTER(CircleTable);

}  // namespace tarnwick
