/*
 * Loads integers and strings from a JSON file into memory, answers reads from there and writes
 * them back on Save. Load fills gaps from the previous copy; Pick does so later, when a caller
 * finds a value to be of the wrong type or form. Where a save would overwrite something unread,
 * SetAside must first have kept the original bytes, or nothing is written. The last good contents
 * stay in memory too: they tell Save whether anything changed, and become the next previous copy.
 */
#include "platform/preferences.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "platform/preferences_file.h"

namespace tarnwick {
namespace {

constexpr const char* kPrevious = ".previous";
constexpr const char* kDamaged = ".damaged";
/// Set-aside copies are numbered `.damaged`, `.damaged.2`... up to this.
constexpr int kMostDamaged = 100;

}  // namespace

// The string test comes first because mended text has a fault and is still used as text. Past it,
// an empty fault means a whole number that fits an int.
Preferences::Value Preferences::ValueOf(const nlohmann::json& value, const std::string& fault) {
  if (value.is_string()) return value.get<std::string>();
  if (fault.empty()) return value.get<int>();
  return Odd{value.dump(), fault};
}

std::string Preferences::Describe(const Value& value) {
  constexpr size_t kShown = 40;
  if (const int* number = std::get_if<int>(&value)) return fmt::format("the number {}", *number);
  if (const Odd* odd = std::get_if<Odd>(&value)) return odd->kind;
  // The cut is by bytes: 45 of them show as the first 40 and "...". It may split a UTF-8
  // character, which the replace handler lets through where dump would otherwise throw.
  const std::string& text = std::get<std::string>(value);
  return fmt::format("the text {}{}",
                     nlohmann::json(text.substr(0, kShown))
                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                     text.size() > kShown ? "..." : "");
}

Preferences::Preferences(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) Load();
}

void Preferences::Load() {
  ClearDrafts(path_);
  int error = 0;
  auto text = ReadFile(path_, error);
  // No file is a first start, or a player who wants one.
  if (error == ENOENT || error == ENOTDIR) return;
  struct stat found {};
  if (stat(path_.c_str(), &found) == 0) mode_ = found.st_mode & 0777;

  // Only values without a fault are taken, so whatever is later borrowed from this copy is a plain
  // number or text.
  for (const auto& [key, member] :
       ReadPreferencesFile(ReadFile(path_ + kPrevious).value_or("")).members) {
    if (member.fault.empty()) previous_[key] = ValueOf(member.value, "");
  }
  if (!text) {
    // Not damaged, only out of reach for now: it stays as it is, for a later run to read.
    readOnly_ = true;
    values_ = previous_;
    log::Warning(
        "{} cannot be read: {}; it is left as it is, this run plays {}, and nothing is saved",
        path_, std::strerror(error),
        previous_.empty() ? "from the start" : "from the previous copy");
    return;
  }
  original_ = std::move(*text);

  const PreferencesFile file = ReadPreferencesFile(original_);
  for (const std::string& note : file.notes) log::Warning("{}: {}", path_, note);
  bool aside = file.altered;
  if (!file.damage.empty()) {
    aside = true;
    // A damaged file has no members, so the loops below leave these values as they are.
    values_ = previous_;
    log::Warning("{} is damaged {}; {}", path_, file.damage,
                 previous_.empty() ? "starting afresh" : "using the previous copy");
  }
  for (const auto& [key, member] : file.members) {
    const auto older = previous_.find(key);
    // Say the file holds true under a key. If the previous copy has 70 there, 70 is used and the
    // file is set aside; if it has nothing, true is kept as an Odd and written back.
    const bool replaced = !member.fault.empty() && older != previous_.end();
    values_[key] = replaced ? older->second : ValueOf(member.value, member.fault);
    aside = aside || replaced;
    // Mended text has had its warning.
    if (member.fault.empty() || (member.value.is_string() && !replaced)) continue;
    log::Warning("{}: \"{}\" holds {}, which the game cannot read; {}", path_, key, member.fault,
                 replaced ? "the previous copy's value is used" : "it is kept as it is");
  }
  // A damaged file may have lost a key's very name with its bytes. Only a whole file that lacks a
  // key means a player who deleted it.
  for (const auto& [key, value] : previous_) {
    // The test of aside comes first, so that a key deleted from a whole file is not put back.
    // emplace leaves keys that are already there alone.
    if (aside && values_.emplace(key, value).second)
      log::Warning("{}: \"{}\" is missing from it; the previous copy's value is used", path_, key);
  }
  saved_ = Serialised();
  if (!aside) return;
  // The order matters: the file is replaced only once its old bytes are kept under another name.
  if (!SetAside()) {
    readOnly_ = true;
    log::Error("{}: nothing is saved in this run, so that what it held is not lost", path_);
  } else if (!ReplaceFile(path_, saved_, mode_)) {
    saved_.clear();  // The next save writes it whole, and leaves the previous copy as it is.
  }
}

bool Preferences::SetAside() {
  // A copy that already holds the same bytes will do, so starting again with the same damage adds
  // no more. A name with other contents is passed over for the next number.
  for (int number = 1; number <= kMostDamaged; ++number) {
    const std::string aside = path_ + kDamaged + (number == 1 ? "" : "." + std::to_string(number));
    int error = 0;
    const auto held = ReadFile(aside, error);
    if (held == original_ || (error == ENOENT && AddFile(aside, original_, mode_))) {
      if (!held) log::Warning("{}: the file as it was is kept as {}", path_, aside);
      asideNeeded_ = false;
      return true;
    }
    // The name was free and the copy still could not be added, so further numbers are not tried.
    if (error == ENOENT) return false;
  }
  log::Error("{}: there are {} damaged copies already; clear some away", path_, kMostDamaged);
  return false;
}

template <class T>
const T* Preferences::Pick(const std::string& key,
                           const std::function<bool(const T&)>& readable) const {
  const auto held = values_.find(key);
  if (held == values_.end()) return nullptr;
  if (const T* value = std::get_if<T>(&held->second); value && readable(*value)) return value;
  // Remembered even when a replacement is found, so that a later Set knows it overwrites something
  // unread.
  unreadable_.insert(key);
  const auto older = previous_.find(key);
  const T* value = older == previous_.end() ? nullptr : std::get_if<T>(&older->second);
  const bool replaced = value && readable(*value);
  if (warned_.insert(key).second) {
    log::Warning("{}: \"{}\" holds {}, which the game cannot read here; {}", path_, key,
                 Describe(held->second),
                 replaced ? "the previous copy's value is used" : "it does without");
  }
  if (!replaced) return nullptr;
  asideNeeded_ = true;
  // A read changes the stored value here, hence the mutable members. The next Save then finds the
  // contents changed and writes the replacement, after setting the original aside.
  held->second = *value;
  return &std::get<T>(held->second);
}

// ParseString in the header calls Pick, whose body is only here, so a further type needs its own
// line.
template const int* Preferences::Pick(const std::string&,
                                      const std::function<bool(const int&)>&) const;
template const std::string* Preferences::Pick(const std::string&,
                                              const std::function<bool(const std::string&)>&) const;

int Preferences::GetInt(const std::string& key, int fallback) const {
  const int* value = Pick<int>(key, [](int) { return true; });
  return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  const std::string* value = Pick<std::string>(key, [](const std::string&) { return true; });
  return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Value value) {
  // This passes a copy, which leaves the value whole for the assignment below. A new key
  // overwrites nothing and needs no copy of the file.
  auto [held, added] = values_.try_emplace(key, value);
  if (added) return;
  // What the game could not read goes now: the file as it was is kept first.
  if (std::holds_alternative<Odd>(held->second) || unreadable_.contains(key)) asideNeeded_ = true;
  held->second = std::move(value);
}

std::string Preferences::Serialised() const {
  auto json = nlohmann::json::object();
  // Keys come out sorted, so equal values give equal text, and Save can compare the two as
  // strings.
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) {
      json[key] = *number;
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      json[key] = *text;
    } else {
      // Parsed again so that it goes back as the JSON it was, and not as a string that holds JSON.
      json[key] = nlohmann::json::parse(std::get<Odd>(value).json);
    }
  }
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void Preferences::Save() {
  if (path_.empty() || readOnly_) return;
  // An empty original means there were no bytes to lose.
  if (asideNeeded_ && !original_.empty() && !SetAside()) {
    log::Error("{}: not saved, so that what it held is not lost", path_);
    return;
  }
  std::string contents = Serialised();
  // If the write fails, the previous copy and the remembered contents stay as they were, so the
  // next Save tries again.
  if (contents == saved_ || !ReplaceFile(path_, contents, mode_)) return;
  // After saving A and then B, the file holds B and the previous copy A. The first save of a new
  // file has nothing to put there.
  if (!saved_.empty()) ReplaceFile(path_ + kPrevious, saved_, mode_);
  saved_ = std::move(contents);
}

}  // namespace tarnwick
