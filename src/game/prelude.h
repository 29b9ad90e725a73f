#pragma once

// All that a prop's or a character's file usually needs.

#include "engine/content/registry.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/level/reaction.h"
#include "game/player/player_controller.h"
