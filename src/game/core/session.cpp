/*
 * Brings up the engine with the given options, then asks for the loading scene.
 */
#include "game/core/session.h"

#include "engine/scene/scenes.h"
#include "game/data/constants.h"

namespace tarnwick {

Session::Session(const Engine::Options& options) : engine(options) {
  Scenes::Get().Load(ObjectTag::Scene_Loading, Scenes::Mode::Single);
}

}  // namespace tarnwick
