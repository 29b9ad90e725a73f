/*
 * Splits comma-separated text into cells and turns cells into numbers. Splitting leaves each cell
 * as text; conversion comes later, when a column stores its cell in a record, so a bad number is
 * reported then.
 */
#include "game/dev/csv_tool.h"

#include <locale>
#include <sstream>

#include "base/files.h"

namespace tarnwick::Verrow::CsvTool {
namespace {

template <class Number>
void ReadNumber(const std::string& text, Number& value) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  char extra = 0;
  // Reading `extra` skips blanks, so "12 " passes, while "2.5" read as an integer stops at the
  // point and throws.
  if (!(stream >> value) || stream >> extra) throw CsvError("bad number '" + text + "'");
}

}  // namespace

void Convert(const std::string& text, int32_t& value) { ReadNumber(text, value); }
void Convert(const std::string& text, int64_t& value) { ReadNumber(text, value); }
void Convert(const std::string& text, double& value) { ReadNumber(text, value); }

void Convert(std::string text, float& value) {
  std::erase_if(text, [](char c) { return c == 'f' || c == 'F'; });
  ReadNumber(text, value);
}

std::vector<Cells> Read(const std::string& path) {
  const auto contents = ReadFile(path);
  if (!contents) throw CsvError(path + ": cannot be read");

  std::vector<Cells> lines;
  std::istringstream stream(*contents);
  for (std::string line; std::getline(stream, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // Starting with one empty cell makes "a," two cells and a blank line one.
    Cells& cells = lines.emplace_back(1);
    for (const char c : line) {
      if (c == ',') {
        cells.emplace_back();
      } else {
        cells.back() += c;
      }
    }
  }
  return lines;
}

}  // namespace tarnwick::Verrow::CsvTool
