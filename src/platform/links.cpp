/*
 * Remembers the address last asked for and passes it to the opener it was given, SDL's on the
 * desktop; text is percent-encoded byte by byte.
 */
#include "platform/links.h"

#include <SDL.h>

#include "base/log.h"

namespace tarnwick {

void Links::Open(const std::string& url) {
  lastOpened_ = url;
  if (opener_) opener_(url);
}

void OpenOnDesktop(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char c : text) {
    if (kPlain.find(c) != kPlain.npos) {
      escaped += c;
    } else {
      // Without the cast a byte past 0x7F could be negative. "é" in UTF-8 becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace tarnwick
