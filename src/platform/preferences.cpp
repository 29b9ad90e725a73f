#include "platform/preferences.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "base/files.h"
#include "base/log.h"

namespace tarnwick {
namespace {

constexpr const char* kPrevious = ".previous";
constexpr const char* kDamaged = ".damaged";

template <class T, class Values>
T Lookup(const Values& values, const std::string& key, const T& fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::optional<int> AsInt(const nlohmann::json& value) {
  // The library keeps a number past the signed range apart, and its signed reading wraps.
  const bool fits = value.is_number_unsigned()  ? std::in_range<int>(value.get<uint64_t>())
                    : value.is_number_integer() ? std::in_range<int>(value.get<int64_t>())
                                                : false;
  return fits ? std::optional(value.get<int>()) : std::nullopt;
}

}  // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)) {
  // No file is a first start, or a player who wants one.
  if (access(path_.c_str(), F_OK) != 0 || Read(path_)) return;
  const std::string aside = path_ + kDamaged;
  const bool setAside = std::rename(path_.c_str(), aside.c_str()) == 0;
  const bool recovered = Read(path_ + kPrevious);
  log::Warning("{} is damaged{}; {}", path_, setAside ? " and was set aside as " + aside : "",
               recovered ? "using the previous copy" : "starting afresh");
  // On a full disk it goes back, so that the next start recovers too.
  if (setAside && recovered && !ReplaceFile(path_, saved_))
    std::rename(aside.c_str(), path_.c_str());
}

bool Preferences::Read(const std::string& path) {
  const auto json = nlohmann::json::parse(ReadFile(path).value_or(""), nullptr, false);
  if (!json.is_object()) return false;
  decltype(values_) values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (const auto number = AsInt(value)) {
      values[key] = *number;
    } else {
      // One odd value, from a hand edit or another version, must not cost the player the rest.
      log::Warning("{}: \"{}\" is left out: it holds a {}, not text nor a 32-bit whole number",
                   path, key, value.type_name());
    }
  }
  values_ = std::move(values);
  saved_ = Serialised();
  return true;
}

std::string Preferences::Serialised() const {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&, &key = key](const auto& held) { json[key] = held; }, value);
  }
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  return Lookup(values_, key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Lookup(values_, key, fallback);
}

void Preferences::Save() {
  if (path_.empty()) return;
  std::string contents = Serialised();
  if (contents == saved_ || !ReplaceFile(path_, contents)) return;
  if (!saved_.empty()) ReplaceFile(path_ + kPrevious, saved_);
  saved_ = std::move(contents);
}

}  // namespace tarnwick
