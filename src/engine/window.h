#pragma once

#include <string>

#include "engine/engine.h"

namespace tarnwick {

/// Options for a run in real time: today's date, a fresh seed and worker threads.
Engine::Options RealTimeOptions(std::vector<std::string> assetFolders);

/// Opens the window and the speakers and runs frames until the window is closed, the process is
/// told to end or the game quits. Throws `std::runtime_error` if there is no display, or if
/// `firstScene` cannot be loaded.
void RunWindow(Engine& engine, const std::string& title, const std::string& firstScene);

}  // namespace tarnwick
