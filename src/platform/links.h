#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/service.h"

namespace tarnwick {

/// Hands web and mail addresses to the player's own programs.
class Links : public Service<Links> {
 public:
  using Opener = std::function<void(const std::string& url)>;

  /// With no opener, links are only remembered.
  explicit Links(Opener opener = {}) : opener_(std::move(opener)) {}

  void Open(const std::string& url);
  const std::string& lastOpened() const { return lastOpened_; }

 private:
  Opener opener_;
  std::string lastOpened_;
};

void OpenOnDesktop(const std::string& url);

/// Percent-encodes all but letters, digits and "-._~". A space becomes "%20", never "+".
std::string EscapeUrl(std::string_view text);

}  // namespace tarnwick
