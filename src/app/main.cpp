#include <CLI/CLI.hpp>

#include "base/log.h"
#include "engine/window.h"
#include "platform/folders.h"
#include "platform/preferences.h"

int main(int argc, char** argv) {
  using namespace tarnwick;

  CLI::App app("Tarnwick: hide the test paper before Mum finds it.");
  app.failure_message(CLI::FailureMessage::help);
  std::string assets;
  app.add_option("--assets", assets, "Play other content")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  try {
    Preferences preferences(folders::Data() + "/prefs.json");
    Engine engine(RealTimeOptions(folders::Assets(assets)));
    RunWindow(engine, "Tarnwick", "Loading");
    preferences.Save();
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
    return 1;
  }
}
