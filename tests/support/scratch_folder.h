#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tarnwick {

/// An empty folder that is removed, with all in it, at the end of the test.
struct ScratchFolder {
  ScratchFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
};

}  // namespace tarnwick
