#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/log.h"
#include "engine/window.h"
#include "platform/folders.h"
#include "platform/platform.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// Ends the process at once. A worker may still be reading content or rasterising a picture that
/// nobody will see, for many seconds; nothing of it is kept, so the process ends without it, and
/// without taking down the engine or the static objects that it might still be using.
[[noreturn]] void End(int status) {
  std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
  // `_exit` skips the sanitizer's own look for leaks, so it is made here.
  if (__lsan_do_recoverable_leak_check() != 0) _exit(1);
#endif
  _exit(status);
}

/// The whole run, which ends the process once everything is saved.
int Play(int argc, char** argv) try {
  using namespace tarnwick;

  CLI::App app("Tarnwick: hide the test paper before Mum finds it.");
  app.failure_message(CLI::FailureMessage::help);
  std::string assets;
  app.add_option("--assets", assets, "Play other content")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  Platform platform = Platform::Real(folders::Data(), folders::State());
  Engine engine(RealTimeOptions(folders::Assets(assets)));
  RunWindow(engine, "Tarnwick", "Loading");
  platform.preferences.Save();
  End(0);
} catch (const std::exception& error) {
  tarnwick::log::Error("{}", error.what());
  return 1;
}

}  // namespace

int main(int argc, char** argv) { End(Play(argc, argv)); }
