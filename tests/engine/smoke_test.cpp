/*
 * Checks that an empty object survives two frames of the engine.
 */
#include "support/engine_test.h"
namespace tarnwick {
TEST_F(EngineTest, Runs) {
  Spawn("{}");
  Frames(2);
}
}  // namespace tarnwick
