/*
 * Finds files in the content folders and keeps two caches: loaded assets by type and address, and
 * parsed documents by address. Documents are read through `Locate`, so folder order and aliases
 * apply to them too. A mutex guards the documents alone; the cache of assets has no lock, so
 * `Load` and the release methods must not run at the same time on different threads.
 */
#include "engine/content/assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <typeindex>

#include "base/files.h"
#include "engine/content/files_used.h"

namespace tarnwick {

namespace fs = std::filesystem;

struct Assets::Store {
  struct Loaded {
    Asset<void> asset;
    bool wasUnused = false;
  };

  std::vector<std::string> folders;
  std::map<std::string, std::string, std::less<>> aliases;
  // The type is part of the key because one address may name, say, both a picture and a sound.
  std::map<std::pair<std::type_index, std::string>, Loaded> loaded;
  std::mutex documentsMutex;
  std::map<std::string, Yaml> documents;
  /// Those that `Provide` made, which no file can give back.
  std::set<std::string> provided;
};

Assets::Assets(std::vector<std::string> folders) : store_(std::make_unique<Store>()) {
  // Has to come first, since `Locate` searches these folders. No alias is known yet, so
  // addresses.yaml itself is found by its plain name.
  store_->folders = std::move(folders);
  if (!Locate("addresses.yaml")) return;
  const Yaml aliases = Document("addresses");
  for (const auto& [alias, folder] : aliases.Entries())
    store_->aliases[alias.Text()] = folder.Text();
}

Assets::~Assets() = default;

std::optional<std::string> Assets::Locate(std::string_view file) const {
  std::string relative(file);
  const std::string_view head = file.substr(0, file.find('/'));
  // If x stands for levels/x, then x/map.yaml becomes levels/x/map.yaml. The result is not looked
  // up again, so aliases do not chain.
  if (const auto alias = store_->aliases.find(head); alias != store_->aliases.end()) {
    relative.replace(0, head.size(), alias->second);
  }
  // Content names content, never a file elsewhere on the machine.
  if (relative.starts_with('/') || relative.find("..") != std::string::npos) return std::nullopt;

  auto* used = FilesUsed::Find();
  for (const auto& folder : store_->folders) {
    std::error_code ignored;
    std::string path = fs::path(folder) / relative;
    if (!fs::is_regular_file(path, ignored)) {
      // Noted because a file that appears here later would win over one found in a later folder.
      if (used) used->absent.insert(path);
      continue;
    }
    if (used) used->paths.insert(path);
    return path;
  }
  return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> addresses;
  for (const auto& root : store_->folders) {
    std::error_code ignored;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(root) / folder, ignored)) {
      const std::string name = file.path().lexically_relative(root);
      if (name.ends_with(extension))
        addresses.push_back(name.substr(0, name.size() - extension.size()));
    }
  }
  std::ranges::sort(addresses);
  // Drops only equal neighbours, hence the sort before it. A file present in two folders is listed
  // once.
  addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
  return addresses;
}

Yaml Assets::Document(const std::string& address) {
  {
    // Not held while the file is read and parsed, so other threads need not wait for that. Two
    // threads may then parse the same file; `emplace` keeps the first result and hands it to both.
    const std::lock_guard lock(store_->documentsMutex);
    const auto known = store_->documents.find(address);
    if (known != store_->documents.end()) return known->second;
  }
  const auto path = Locate(address + ".yaml");
  const auto text = path ? ReadFile(*path) : std::nullopt;
  if (!text) throw ContentError(address + ".yaml is missing or cannot be read");
  const Yaml document = Yaml::Parse(*text, *path);
  const std::lock_guard lock(store_->documentsMutex);
  return store_->documents.emplace(address, document).first->second;
}

void Assets::Provide(const std::string& address, const std::string& text) {
  // Parsed before anything is stored, so a text that throws leaves the old document in place.
  const Yaml document = Yaml::Parse(text, address + ".yaml");
  const std::lock_guard lock(store_->documentsMutex);
  store_->documents[address] = document;
  store_->provided.insert(address);
}

Asset<void> Assets::Cached(const std::type_info& type, const std::string& address,
                           const std::function<Asset<void>()>& load) {
  const std::pair key(std::type_index(type), address);
  auto found = store_->loaded.find(key);
  // `load` may come back here for other assets, as a skin does for its pictures, so the entry is
  // added only once it returns. If it throws, nothing is stored and the next call tries again.
  if (found == store_->loaded.end())
    found = store_->loaded.emplace(key, Store::Loaded{load()}).first;
  found->second.wasUnused = false;
  return found->second.asset;
}

void Assets::ReleaseUnused() {
  for (auto it = store_->loaded.begin(); it != store_->loaded.end();) {
    auto& [asset, wasUnused] = it->second;
    // A count of 1 means that only this cache still holds it.
    const bool unused = asset.use_count() == 1;
    // The first call to find an asset unused marks it and the second frees it, unless it was in
    // use or asked for in between. What a freed asset held itself starts to count as unused only
    // then.
    if (unused && wasUnused) {
      it = store_->loaded.erase(it);
    } else {
      wasUnused = unused;
      ++it;
    }
  }
}

void Assets::ReleaseAllUnused() {
  std::erase_if(store_->loaded,
                [](const auto& entry) { return entry.second.asset.use_count() == 1; });
  const std::lock_guard lock(store_->documentsMutex);
  std::erase_if(store_->documents, [&](const auto& entry) {
    return entry.second.IsLastCopy() && !store_->provided.contains(entry.first);
  });
}

}  // namespace tarnwick
