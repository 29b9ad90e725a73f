/*
 * Checks table reading by writing small texts to one scratch file and comparing the typed rows,
 * raw cells or error text that come back. The file is replaced on each write, so a test can hold
 * just one table at a time. A last test covers number fields read from JSON, written with or
 * without quotes.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "game/dev/sheet_records.h"
#include "support/scratch_folder.h"

namespace tarnwick::Verrow {
namespace {

struct Row {
  static CsvColumns<Row> Columns() {
    return {CsvInt("i", &Row::i),    CsvLong("l", &Row::l),   CsvFloat("f", &Row::f),
            CsvDouble("d", &Row::d), CsvString("s", &Row::s), CsvAuto<Row>()};
  }
  bool operator==(const Row&) const = default;

  int32_t i = -1;
  int64_t l = 0;
  float f = 0;
  double d = 0;
  std::string s;
};

class CsvToolTest : public testing::Test {
 protected:
  std::string File(const std::string& text) {
    ReplaceFile(folder.path + "/table.csv", text);
    return folder.path + "/table.csv";
  }
  static std::string ErrorIn(const std::string& path) {
    try {
      CsvTool::Read<Row>(path);
    } catch (const CsvError& error) {
      return error.what();
    }
    return "none";
  }

  ScratchFolder folder;
};

TEST_F(CsvToolTest, ColumnsArePairedByPositionAndConvertedByKind) {
  EXPECT_EQ(CsvTool::Read(File("a,,\"b,c\",\r\n")).at(0),
            (CsvTool::Cells{"a", "", "\"b", "c\"", ""}));

  // The empty header name and the cell past the header are passed over, while " 7" and "2.5f"
  // still convert. The row "short" ends after one cell, so its other fields keep their defaults, i
  // staying at -1.
  const std::string path = File("s,i,l,f,d,\nx, 7,5000000000,2.5f,0.25,skipped,extra\nshort\n");
  EXPECT_EQ(CsvTool::Read<Row>(path).rows,
            (std::vector<Row>{{7, 5'000'000'000, 2.5f, 0.25, "x"}, {.s = "short"}}));
  // Names passed in replace the header line, which is still not counted as data, so row 1 is
  // "short".
  EXPECT_EQ(CsvTool::Read<ReadRewardData>(path, CsvTool::Cells{"gem2"}).rows.at(1).gem2, "short");
}

TEST_F(CsvToolTest, AnErrorNamesTheFileAndTheLine) {
  // 5000000000 does not fit int32_t. An empty cell under d is an error, unlike a cell that is
  // absent.
  const std::pair<const char*, const char*> table[] = {
      {"i\n1\n2x", "table.csv:3: bad number '2x'"},
      {"i\n5000000000", "table.csv:2: bad number"},
      {"s,d\nx,", "table.csv:2: bad number"},
      {"s,s\na,b", "table.csv:2: a column name is repeated"}};
  for (const auto& [text, error] : table) {
    EXPECT_NE(ErrorIn(File(text)).find(error), std::string::npos) << text;
  }
  EXPECT_TRUE(ErrorIn(folder.path + "/absent.csv").ends_with("absent.csv: cannot be read"));
}

TEST(SheetRecordsTest, ATestItemReadsNumbersQuotedOrNot) {
  TestItem item;
  item.Setup(R"({"ID": "12", "Name": "Kite", "Type": 3})");
  EXPECT_EQ(std::tuple(item.Identity(), item.Name, item.Type), std::tuple(12, "Kite", 3));
}

}  // namespace
}  // namespace tarnwick::Verrow
