#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Reads comma-separated files, which have no quoting, into records. A record lists its columns:
//
//     static CsvColumns<Wave> Columns() { return {CsvInt("num", &Wave::num)}; }

namespace tarnwick::Verrow {

/// From `CsvTool::Read`, the message names the file and, where there is one, the line.
struct CsvError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Binds a column to a field of `T`.
template <class T>
struct CsvHelperAttribute {
  std::string name;
  /// Without one, the column is passed over.
  std::function<void(T&, const std::string&)> store;
};

template <class T>
using CsvColumns = std::vector<CsvHelperAttribute<T>>;

template <class T>
struct CsvData {
  std::vector<std::string> schema;
  std::vector<T> rows;
};

namespace CsvTool {

using Cells = std::vector<std::string>;

/// Each throws unless the whole text, blanks around it aside, is a number that fits.
void Convert(const std::string& text, int32_t& value);
void Convert(const std::string& text, int64_t& value);
void Convert(const std::string& text, double& value);
/// Also takes "2.5f".
void Convert(std::string text, float& value);
inline void Convert(const std::string& text, std::string& value) { value = text; }

/// Every line, split at each comma.
std::vector<Cells> Read(const std::string& path);

/// As many pairs as the shorter list has entries. A repeated key is an error.
template <class K, class V>
std::map<K, V> ZipLists(const std::vector<K>& keys, const std::vector<V>& values) {
  std::map<K, V> pairs;
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    if (!pairs.emplace(keys[i], values[i]).second) throw CsvError("a column name is repeated");
  }
  return pairs;
}

template <class T>
T Deserialize(const std::map<std::string, std::string>& cells) {
  T record{};
  for (const auto& [name, store] : T::Columns()) {
    if (store && cells.contains(name)) store(record, cells.at(name));
  }
  return record;
}

/// The first line is never data. It names the columns, unless `schema` does.
template <class T>
CsvData<T> Read(const std::string& path, const std::optional<Cells>& schema = {}) {
  const std::vector<Cells> lines = Read(path);
  CsvData<T> data{schema.value_or(lines.empty() ? Cells{} : lines.front()), {}};
  for (size_t i = 1; i < lines.size(); ++i) {
    try {
      data.rows.push_back(Deserialize<T>(ZipLists(data.schema, lines[i])));
    } catch (const CsvError& error) {
      throw CsvError(path + ":" + std::to_string(i + 1) + ": " + error.what());
    }
  }
  return data;
}

}  // namespace CsvTool

/// A kind of column: it binds only to a field of its own type.
template <class Value>
struct CsvKind {
  template <class T>
  CsvHelperAttribute<T> operator()(std::string name, Value T::*field) const {
    return {std::move(name),
            [field](T& record, const std::string& text) { CsvTool::Convert(text, record.*field); }};
  }
};

constexpr CsvKind<int32_t> CsvInt;
constexpr CsvKind<int64_t> CsvLong;
constexpr CsvKind<float> CsvFloat;
constexpr CsvKind<double> CsvDouble;
constexpr CsvKind<std::string> CsvString;

/// Names no column, and leaves the record alone.
template <class T>
CsvHelperAttribute<T> CsvAuto() {
  return {};
}

}  // namespace tarnwick::Verrow
