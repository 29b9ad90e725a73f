#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

struct Tutorial : Component {
  void StartTutorial() {}
};

}  // namespace tarnwick
