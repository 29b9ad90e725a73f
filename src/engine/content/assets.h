#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/service.h"
#include "engine/content/yaml.h"

namespace tarnwick {

/// Something loaded by address and shared. `T::Load(address)` makes one or throws `ContentError`.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Finds content files and keeps what was made from them for as long as it is in use.
class Assets : public Service<Assets> {
 public:
  /// The first folder that has a file wins.
  explicit Assets(std::vector<std::string> folders);
  ~Assets();

  /// The full path of a file named relative to the content folders. A first segment listed in
  /// addresses.yaml stands for the folder given there.
  std::optional<std::string> Locate(std::string_view file) const;
  /// The addresses of all files under `folder` that end in `extension`, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  /// The parsed file `address`.yaml. Safe on any thread.
  Yaml Document(const std::string& address);
  /// Makes `text` the document at `address`, whatever the folders hold.
  void Provide(const std::string& address, const std::string& text);

  template <class T>
  Asset<T> Load(const std::string& address) {
    return std::static_pointer_cast<const T>(
        Cached(typeid(T), address, [&]() -> Asset<void> { return T::Load(address); }));
  }

  /// Frees what has gone unused since the call before. The delay lets a retried level keep its
  /// pictures.
  void ReleaseUnused();
  /// Frees at once whatever is unused, for when all that is wanted next has been loaded. Parsed
  /// documents go too, except those provided: what was built from them holds the parts it needs.
  void ReleaseAllUnused();

 private:
  Asset<void> Cached(const std::type_info& type, const std::string& address,
                     const std::function<Asset<void>()>& load);

  struct Store;
  std::unique_ptr<Store> store_;
};

}  // namespace tarnwick
