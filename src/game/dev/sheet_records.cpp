/*
 * Lists the columns that fill the spreadsheet records, and fills one record from JSON. The column
 * tables keep each cell as text, so no number in them is checked on reading.
 */
#include "game/dev/sheet_records.h"

#include <nlohmann/json.hpp>

namespace tarnwick {

using namespace Verrow;

CsvColumns<ReadWave> ReadWave::Columns() {
  using R = ReadWave;
  // Names match by case: "Level" and "level" are separate columns with separate fields.
  return {CsvString("Campaign", &R::Campaign),
          CsvString("Level", &R::Level),
          CsvString("Wave", &R::Wave),
          CsvString("timeCreate", &R::timeCreate),
          CsvString("id", &R::id),
          CsvString("level", &R::level),
          CsvString("num", &R::num),
          CsvString("direction", &R::direction),
          CsvString("sum", &R::sum)};
}

CsvColumns<ReadRewardData> ReadRewardData::Columns() {
  using R = ReadRewardData;
  return {CsvString("id", &R::id),     CsvString("level", &R::level), CsvString("coin1", &R::coin1),
          CsvString("gem1", &R::gem1), CsvString("coin2", &R::coin2), CsvString("gem2", &R::gem2)};
}

void TestItem::Setup(const std::string& json) {
  const auto row = nlohmann::json::parse(json);
  const auto text = [&](const char* key) {
    // A string loses its quotes and anything else is written out as JSON, so both 7 and "7" reach
    // `Convert` as 7.
    return row.at(key).is_string() ? row.at(key).get<std::string>() : row.at(key).dump();
  };
  CsvTool::Convert(text("ID"), ID);
  Name = text("Name");
  CsvTool::Convert(text("Type"), Type);
}

}  // namespace tarnwick
