#include "game/characters/family/mama.h"

#include "engine/content/registry.h"

namespace tarnwick {

REGISTER(Mama);

void Mama::ChangeAnim(EnumAction action) { statusCur = action; }
bool Mama::RunToTarget(const CaseStep&) { return true; }

}  // namespace tarnwick
