/*
 * Parses the command line of tarnwick-dev, runs the chosen command and turns its report into an
 * exit code. The callbacks of subcommands only store an action in `run`; it is called after
 * parsing, once the asset folders and then the levels are settled in `setup`. Subcommands share
 * option variables such as `levels` and `output`, which works because exactly one subcommand is
 * accepted.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <string_view>
#include <thread>

#include "base/log.h"
#include "platform/folders.h"
#include "tools/commands.h"
#include "tools/levels.h"

using namespace tarnwick;

namespace {

/// A run that is stopped has not found everything there is to find, so it fails, and says why.
/// Installed first, so that the engine leaves these signals to it and does not turn them into a
/// quit event that no one reads.
void FailWhenStopped() {
  // Static, so that the handler can read it without a capture: only a lambda without captures
  // converts to the function pointer that `std::signal` takes.
  static constexpr std::pair<int, std::string_view> kStops[] = {
      {SIGTERM, "tarnwick-dev: stopped by SIGTERM; FAILED\n"},
      {SIGINT, "tarnwick-dev: stopped by SIGINT; FAILED\n"},
      {SIGHUP, "tarnwick-dev: stopped by SIGHUP; FAILED\n"}};
  for (const auto& stop : kStops) {
    std::signal(stop.first, [](int signal) {
      for (const auto& [which, said] : kStops) {
        // `write` may be called from a signal handler, which formatted output may not. Its result
        // is dropped, since the process is about to end.
        if (which == signal) (void)!write(STDERR_FILENO, said.data(), said.size());
      }
      // Ended by the signal itself, as whoever sent it expects.
      std::signal(signal, SIG_DFL);
      // With the default action restored, the process dies of the signal, and its parent sees that
      // instead of an exit code.
      std::raise(signal);
    });
  }
}

}  // namespace

int main(int argc, char** argv) try {
  FailWhenStopped();
  CLI::App app("Checks, plays and pictures Tarnwick's content, without a display.");
  // Falling through lets the app's own options follow the subcommand, as in `check 7 -j 4`.
  // Subcommands inherit this when they are added, so it is set first.
  app.require_subcommand(1)->fallthrough()->failure_message(CLI::FailureMessage::help);

  // `hardware_concurrency` may return 0 when the count is unknown, hence the floor of 1.
  Setup setup{.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
  std::string assets, levels, output;
  std::vector<std::string> names;
  SheetOptions sheet;
  bool unused = false, interrupt = false;
  uint64_t seed = 1;
  int events = 10'000;
  app.add_option("--assets", assets, "Content to lay over the game's own")
      ->check(CLI::ExistingDirectory);
  app.add_option("-j,--jobs", setup.jobs, "Processes at a time")->check(CLI::PositiveNumber);

  std::function<Report()> run;
  const auto command = [&](const char* name, const char* help, std::function<Report()> action) {
    // `action` is copied into the callback, because the parameter is gone by the time parsing
    // calls it; `run` is held by reference and outlives the parsing.
    return app.add_subcommand(name, help)->callback([&run, action] { run = action; });
  };
  const auto addLevels = [&](CLI::App* to) {
    return to->add_option("LEVEL", levels, "A number, a range such as 10-18, or all");
  };

  CLI::App* check = command("check", "Load all content, or some levels, and report faults", [&] {
    // Naming levels does not narrow a search for unused things: `check 7 --unused` calls
    // `CheckEverything` too.
    return levels.empty() || unused ? CheckEverything(setup, unused) : CheckLevels(setup);
  });
  addLevels(check);
  check->add_flag("--unused", unused, "List classes and art that nothing uses");

  CLI::App* play = command("play", "Play the routes of levels by pointer events", [&] {
    return interrupt ? PlayInterrupted(setup) : PlayRoutes(setup, output, unused);
  });
  addLevels(play)->required();
  play->add_option("--film", output, "Write a contact sheet of each route to this folder");
  play->add_flag("--unused", unused, "List the actions that no route reaches");
  play->add_flag("--interrupt", interrupt, "Open a popup for two seconds after each winning move");

  command("marathon", "Play a new player's whole game in one run", [&] { return Marathon(setup); });

  addLevels(command("bench", "Measure speed and memory beside a bare SDL loop",
                    [&] { return Bench(setup); }));

  CLI::App* monkey = command("monkey", "Throw random input at the whole game",
                             [&] { return RunMonkey(setup, seed, events); });
  monkey->add_option("--seed", seed, "The same seed gives the same run");
  monkey->add_option("--events", events, "How many")->check(CLI::Range(1, 100'000'000));

  addLevels(command("explore", "Try every order of moves, in search of dead ends", [&] {
    return Explore(setup);
  }))->required();

  CLI::App* shot = command("shot", "Picture levels as they open",
                           [&] { return TakeShots(setup, sheet.guides, output); });
  addLevels(shot)->required();
  shot->add_option("OUT", output, "The PNG to write")->required();
  shot->add_flag("--guides", sheet.guides, "Draw colliders, names, spots, waypoints and a grid");

  CLI::App* sheets = command("sheet", "Picture every state of prefabs, or the icons", [&] {
    // The last name is the file to write and those before it are what to picture; `expected(2,
    // -1)` below guarantees at least one of each.
    return MakeSheet(setup, {names.begin(), names.end() - 1}, sheet, names.back());
  });
  sheets->add_option("NAMES", names, "Prefabs or 'icons', then the PNG to write")
      ->required()
      ->expected(2, -1);
  sheets->add_flag("--guides", sheet.guides, "Draw colliders, spots, and the girl for scale");
  sheets->add_flag("--no-labels", sheet.noLabels, "Number the cells, and print the key");
  sheets->add_option("--page", sheet.page, "Only this page")->check(CLI::PositiveNumber);

  CLI::App* pictures = command("pictures", "Render the levels' pictures that are out of date",
                               [&] { return RenderPictures(setup, output); });
  pictures->add_option("OUTDIR", output, "The folder for rendered content")->required();
  addLevels(pictures);

  // Returns from `main` on a bad argument or `--help`, so the code below can count on `run` being
  // set.
  CLI11_PARSE(app, argc, argv);

  // Without the rendered pictures, so that a run does not depend on the one before.
  setup.engine.assetFolders = {folders::Assets().front()};
  if (!assets.empty()) setup.engine.assetFolders.insert(setup.engine.assetFolders.begin(), assets);

  const Report report = Collect([&](Report& whole) {
    // Needs the folders set above, as it looks for the level files in them. Commands without a
    // LEVEL argument, such as marathon, are given all levels.
    setup.levels = SelectLevels(levels.empty() ? "all" : levels, setup.engine);
    whole = run();
  });
  report.Print();
  fmt::print("{}{}: {} errors, {} warnings\n", report.summary.empty() ? "" : report.summary + "; ",
             report.errors ? "FAILED" : "ok", report.errors, report.warnings);
  // Warnings alone still give 0.
  return report.errors ? 1 : 0;
} catch (const std::exception& error) {
  log::Error("{}", error.what());
  return 1;
}
