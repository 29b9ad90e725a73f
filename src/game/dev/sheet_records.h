#pragma once

#include <string>

#include "game/dev/csv_tool.h"

// Records for tables kept in spreadsheets.

namespace tarnwick {

struct ReadWave {
  static Verrow::CsvColumns<ReadWave> Columns();
  std::string Campaign, Level, Wave, timeCreate, id, level, num, direction, sum;
};

struct ReadRewardData {
  static Verrow::CsvColumns<ReadRewardData> Columns();
  std::string id, level, coin1, gem1, coin2, gem2;
};

/// A row that is read from JSON.
struct DataItem {
  virtual ~DataItem() = default;
  virtual void Setup(const std::string& /*json*/) {}
  virtual int Identity() const { return 0; }
  virtual int IndexIdentity() const { return 0; }
  virtual std::string StringIdentity() const { return ""; }
};

struct sheet2Item : DataItem {
  int Identity() const override { return ID; }

  int ID = 0;
  std::string Name;
  int Type = 0;
};

struct TestItem : sheet2Item {
  /// The numbers may be in quotes. Throws if a member is missing or unfit.
  void Setup(const std::string& json) override;
};

}  // namespace tarnwick
