#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/service.h"
#include "engine/core/enum.h"

namespace tarnwick {

NAMED_ENUM(Language, English, Vietnamese);

/// The player-facing texts: every file under text/ui maps keys to `[English, Vietnamese]`.
class Texts : public Service<Texts> {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  Texts();

  bool Has(const std::string& key) const { return texts_.contains(key); }
  /// In the current language, with each "{NAME}" replaced by the parameter of that name.
  std::string Translate(const std::string& key, const Parameters& parameters = {}) const;

  Language language = Language::English;

 private:
  std::map<std::string, std::vector<std::string>> texts_;
};

}  // namespace tarnwick
