#pragma once

#include <map>
#include <string>
#include <variant>

#include "base/service.h"

namespace tarnwick {

/// Integers and strings by key, kept as one flat JSON object. The file before the last save is
/// kept beside it, and is used if the file itself turns out damaged, that is no JSON object. A
/// value that is neither a string nor a 32-bit integer is logged and left out.
class Preferences : public Service<Preferences> {
 public:
  /// With no path, nothing is read and nothing outlasts the object.
  explicit Preferences(std::string path = "");

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  /// A value of the other type counts as absent.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  void SetInt(const std::string& key, int value) { values_[key] = value; }
  void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
  /// A failure is logged and leaves the old file whole.
  void Save();

 private:
  bool Read(const std::string& path);
  std::string Serialised() const;

  std::string path_;
  /// What the last good file holds.
  std::string saved_;
  std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace tarnwick
