#pragma once

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "game/data/enums.h"

namespace tarnwick {

enum class LanguageHint { None = -1, Eng, Vie };

struct HintLanguagle {
  std::string strHint, strFullAnswer;
};

struct HintLevel {
  IDLEVEL idLevel{};
  IDHINT idHint{};
  HintLanguagle hintString;
};

/// Every level's hint and full answer in one language, gathered from the levels' .play.yaml files.
struct DataHint {
  /// `address` is "Eng" or "Vie". A level without a file has empty texts.
  static Asset<DataHint> Load(const std::string& address);
  /// Appends a spreadsheet row, whose first cell is the level's number. Throws if it is unfit.
  void AssignOrAddNewData(const std::vector<std::string>& cells, size_t columH, size_t columFA);

  LanguageHint languageHint = LanguageHint::None;
  /// By level index.
  std::vector<HintLevel> listHints;
};

}  // namespace tarnwick
