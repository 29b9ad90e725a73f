#include <CLI/CLI.hpp>

#include "base/log.h"
#include "engine/window.h"
#include "platform/folders.h"
#include "platform/platform.h"

int main(int argc, char** argv) try {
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
} catch (const std::exception& error) {
  tarnwick::log::Error("{}", error.what());
  return 1;
}
