#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/files_used.h"

namespace tarnwick {

/// The code that draws a level, in parts: what every level runs, and the source files that run
/// only where content names one of the classes or methods that they register.
class Code {
 public:
  /// From the object files that the build lists beside the executable, or, without that list, the
  /// executable as one part. Throws if an object file is newer than the executable.
  static Code OfThisTool();

  /// What stands for the code behind a registered name: "-" for a name that none has.
  std::string For(std::string_view name) const;
  /// What stands for the code that every level runs.
  const std::string& shared() const { return shared_; }

 private:
  std::string shared_;
  /// By the source file as the registry has it.
  std::map<std::string, std::string, std::less<>> alone_;
};

/// What a level's pictures were drawn from: the code, each file read or written with its size,
/// time and contents, each place looked at in vain and each class name asked for.
std::string StampOf(const Code& code, const FilesUsed& used);

/// Whether all of `stamp` still holds. A file whose time has changed counts by its contents.
bool IsStillTrue(const Code& code, const std::string& stamp);

}  // namespace tarnwick
