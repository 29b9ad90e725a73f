/*
 * Runs the kept input files through the fuzz target that their folder is named after.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/targets.h"

namespace tarnwick {
namespace {

TEST(Fuzz, TheKeptCasesDoNoHarm) {
  const log::Redirect quiet([](log::Level, const std::string&) {});
  for (const auto& [name, make] : fuzz::Targets()) {
    // Made inside the loop, so a target that keeps a session is gone before the next is made.
    const fuzz::Target target = make();
    for (const auto& file : std::filesystem::directory_iterator(FIXTURES "/fuzz/" + name))
      EXPECT_NO_THROW(target(ReadFile(file.path()).value())) << file.path();
  }
}

}  // namespace
}  // namespace tarnwick
