#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <variant>

#include "base/service.h"

namespace tarnwick {

/// Integers and strings by key, kept as one flat JSON object, with the file as it was before the
/// last save beside it. Nothing the file holds is thrown away: a value the game cannot read gives
/// way to the previous copy's where that copy holds one it can, and is kept as it is where not. A
/// file that had to be altered to be read is first copied as it was to a new `.damaged` name. A
/// file that exists but cannot be read is left alone, and nothing is saved over it.
class Preferences : public Service<Preferences> {
 public:
  /// With no path, nothing is read and nothing outlasts the object.
  explicit Preferences(std::string path = "");

  /// Whether the file holds the key, in whatever form.
  bool HasKey(const std::string& key) const { return values_.contains(key); }
  /// A value of the other type counts as absent, unless the previous copy holds one of this type.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  /// The first text saved under `key` that `parse` can read: the file's, else the previous copy's.
  template <class Parse>
  auto ParseString(const std::string& key, Parse parse) const -> decltype(parse(std::string())) {
    const std::string* text = Pick<std::string>(
        key, [&](const std::string& held) { return static_cast<bool>(parse(held)); });
    return text ? parse(*text) : decltype(parse(std::string())){};
  }

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  /// A failure is logged and leaves the old file whole.
  void Save();

 private:
  /// A value of a kind the game never reads, as the JSON that holds it.
  struct Odd {
    std::string json, kind;
    bool operator==(const Odd&) const = default;
  };
  using Value = std::variant<int, std::string, Odd>;
  using Values = std::map<std::string, Value>;

  static Value ValueOf(const nlohmann::json& value, const std::string& fault);
  /// What a warning calls it.
  static std::string Describe(const Value& value);

  void Load();
  void Set(const std::string& key, Value value);
  /// The value under `key` if it is a T that `readable` accepts; else the previous copy's, which
  /// then takes its place; else null.
  template <class T>
  const T* Pick(const std::string& key, const std::function<bool(const T&)>& readable) const;
  /// Copies the file as it was read to a `.damaged` name, unless a copy holds those bytes already.
  bool SetAside();
  std::string Serialised() const;

  std::string path_;
  mode_t mode_ = 0644;
  /// The file as read at the start, kept until it is safe from being saved over.
  std::string original_;
  /// What the last good file holds.
  std::string saved_;
  /// Set when the file cannot be read: nothing is saved over it in this run.
  bool readOnly_ = false;
  /// Set once a value the game could not read is replaced.
  mutable bool asideNeeded_ = false;
  mutable Values values_;
  /// What the previous copy holds that the game can read.
  Values previous_;
  /// Keys whose value the game has found it cannot read.
  mutable std::set<std::string> unreadable_;
  mutable std::set<std::string> warned_;
};

}  // namespace tarnwick
