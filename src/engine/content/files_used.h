#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/service.h"

namespace tarnwick {

/// While it lives, notes every file that `Assets` finds, every place where it looked for one in
/// vain, and every name of a class or method that was asked of the registry, found or not. For
/// tools: not safe with worker threads.
struct FilesUsed : Service<FilesUsed> {
  std::set<std::string> paths, absent, names;
};

/// While it lives, notes the names that lead somewhere, so that the check can tell which animator
/// states and registered methods nothing reaches. For tools, like `FilesUsed`.
struct NamesUsed : Service<NamesUsed> {
  /// By animator file: the states that something shows, asks for or may ask for.
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> states;
  /// Registered methods that an animator or a button looked for.
  std::set<std::string, std::less<>> methods;
  /// Registered classes that content built.
  std::set<std::string, std::less<>> classes;
};

/// While it lives, notes every enumeration value read from content: by type, the value and where
/// it was first written. For tools, like `FilesUsed`.
struct EnumsRead : Service<EnumsRead> {
  std::map<std::string_view, std::map<int, std::string>> values;
};

}  // namespace tarnwick
