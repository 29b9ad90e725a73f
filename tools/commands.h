#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tools/report.h"

// The commands of tarnwick-dev, a file each. docs/tools.md describes them.

namespace tarnwick {

/// What every command is given.
struct Setup {
  Engine::Options engine;
  /// By number, counted from 1.
  std::vector<int> levels;
  int jobs = 1;
};

struct SheetOptions {
  bool guides = false, noLabels = false;
  /// Counted from 1. With 0 everything goes on one sheet.
  int page = 0;
};

Report CheckLevels(const Setup& setup);
Report CheckEverything(const Setup& setup, bool listUnused);
Report MakeSheet(const Setup& setup, const std::vector<std::string>& names,
                 const SheetOptions& options, const std::string& file);
Report TakeShots(const Setup& setup, bool guides, const std::string& file);
Report PlayRoutes(const Setup& setup, const std::string& filmFolder, bool listUnused);
Report RenderPictures(const Setup& setup, const std::string& folder);
Report Explore(const Setup& setup);
Report PlayInterrupted(const Setup& setup);
Report Bench(const Setup& setup);
Report Marathon(const Setup& setup);
Report RunMonkey(const Setup& setup, uint64_t seed, int events);

}  // namespace tarnwick
