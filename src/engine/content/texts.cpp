/*
 * Gathers the text files into one map when constructed, refusing a key that appears twice, and
 * looks texts up there by key and current language.
 */
#include "engine/content/texts.h"

#include "base/log.h"
#include "engine/content/fields.h"

namespace tarnwick {

Texts::Texts() {
  for (const auto& address : Assets::Get().List("text/ui", ".yaml")) {
    const Yaml document = Assets::Get().Document(address);
    for (const auto& [key, value] : document.Entries()) {
      const auto versions = Parse<std::vector<std::string>>(value);
      // Translate uses the language as an index without checking it, so each list must have one
      // text per language.
      if (std::ssize(versions) != CountOf<Language>()) value.Fail("expected [English, Vietnamese]");
      if (!texts_.emplace(key.Text(), versions).second) key.Fail("another file has this text too");
    }
  }
}

std::string Texts::Translate(const std::string& key, const Parameters& parameters) const {
  const auto found = texts_.find(key);
  if (found == texts_.end()) {
    log::Error("there is no text '{}'", key);
    return key;
  }
  std::string text = found->second[static_cast<int>(language)];
  for (const auto& [name, value] : parameters) {
    const std::string slot = "{" + name + "}";
    // Goes on after the inserted value. If "{N}" were replaced by "{N}", searching from the same
    // place would never end.
    for (size_t at = 0; (at = text.find(slot, at)) != std::string::npos; at += value.size()) {
      text.replace(at, slot.size(), value);
    }
  }
  return text;
}

}  // namespace tarnwick
