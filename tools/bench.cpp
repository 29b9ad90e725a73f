#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "engine/audio/speakers.h"
#include "engine/core/clock.h"
#include "engine/draw/renderer.h"
#include "engine/draw/texture_cache.h"
#include "engine/window.h"
#include "game/core/object_pooling.h"
#include "game/data/constants.h"
#include "game/frontend/main_menu_canvas.h"
#include "game/level/game_manager.h"
#include "tools/bare_loop.h"
#include "tools/commands.h"
#include "tools/meters.h"
#include "tools/playthrough.h"

// Each measurement has a process of its own, so that none finds another's libraries loaded.

namespace tarnwick {
namespace {

using meters::Milliseconds;

constexpr int kSamples = 240, kRounds = 5;
constexpr double kFrameMilliseconds = Engine::kFrameSeconds * 1000;

template <class T>
void Note(Report& report, const char* kind, const T& value) {
  report.findings.emplace_back(kind, fmt::format("{}", value));
}

std::string Noted(const Report& report, const char* kind) { return *report.Found(kind).begin(); }
double Figure(const Report& report, const char* kind) { return std::stod(Noted(report, kind)); }

Report Apart(const std::function<void(Report&)>& work) {
  Report report = IsolateEach(1, 1, [&](size_t, Report& own) { work(own); }).front();
  if (report.errors) throw std::runtime_error(report.FirstError());
  return report;
}

/// With no display to wait for, OpenGL would put the drawing off, and the frame would seem free.
void Show(auto& window) {
  window.Present();
  if (SDL_GL_GetCurrentContext()) reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

std::string SpritesOnScreen() { return BareLoop::Record(Painter().PaintWorld()); }

/// As the level list does it.
void Open(Pilot& pilot, int level) {
  Preferences::Get().SetInt(ObjectTag::Tutorial, GameConstant::numStepTutorial);
  ObjectPooling::MainMenu->Play(level - 1);
  pilot.WaitForLoad();
}

/// Opens every level three times over, and finds the one that draws most.
void Tour(const Setup& setup, Report& report) {
  Playthrough game(setup.engine);
  Renderer renderer("Bench", BareLoop::kHeight);
  // As the game does, so that its sounds are held as they would be; the driver plays nothing. The
  // timed run goes without, like the bare loop beside it.
  Speakers::Get().Open();
  game.pilot().WaitForLoad();
  std::pair<int64_t, int> busiest;
  for (const char* pass : {"first pass", "second pass", "third pass"}) {
    for (const int level : setup.levels) {
      Open(game.pilot(), level);
      for (int second = 0; second < 5; ++second) {
        game.pilot().Pass(1);
        Show(renderer);
      }
      busiest = std::max(busiest, {std::ranges::count(SpritesOnScreen(), '\n'), level});
    }
    Note(report, pass, meters::HeapMegabytes());
  }
  Note(report, "busiest", busiest.second);
  Note(report, "peak", meters::PeakResidentMegabytes());
}

/// As a display would: shows the frame, and waits out what is left of it.
auto Paced(Renderer& renderer) {
  return [&renderer, last = Milliseconds()]() mutable {
    Show(renderer);
    const double left = last + kFrameMilliseconds - Milliseconds();
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    last = Milliseconds();
  };
}

/// From launch to the first frame on the screen, and on to the menu at the pace of a display, with
/// worker threads as the game has them.
void Launch(const Setup& setup, Report& report) {
  const double launch = Milliseconds();
  Playthrough game(RealTimeOptions(setup.engine.assetFolders));
  Renderer renderer("Bench", BareLoop::kHeight);
  game.pilot().Frames(1);
  Show(renderer);
  const double firstFrame = Milliseconds();
  Note(report, "first frame", firstFrame - launch);
  Note(report, "sprites", SpritesOnScreen());
  game.pilot().onFrame = Paced(renderer);
  game.pilot().WaitForLoad();
  Note(report, "menu", Milliseconds() - firstFrame);
}

/// A frame of the level at rest, drawn and shown.
void Draw(const Setup& setup, int level, Report& report) {
  Playthrough game(setup.engine);
  // Before the level, so that its pictures are made for the window.
  Renderer renderer("Bench", BareLoop::kHeight);
  game.pilot().EnterLevel(level);
  game.Settle();
  Note(report, "sprites", SpritesOnScreen());
  Note(report, "frame", meters::Typical(kSamples, [&] {
         game.pilot().Frames(1);
         Show(renderer);
       }));
}

/// From the menu to the end of one level, with worker threads and at the pace of a display.
void PlayInRealTime(const Setup& setup, int level, Report& report) {
  Playthrough game(RealTimeOptions(setup.engine.assetFolders));
  Renderer renderer("Bench", BareLoop::kHeight);
  Pilot& pilot = game.pilot();
  const auto framesFor = [&](const std::function<void()>& work) {
    const auto start = Clock::Get().frame;
    work();
    pilot.WaitForLoad();
    return Clock::Get().frame - start;
  };
  pilot.onFrame = Paced(renderer);
  pilot.WaitForLoad();
  pilot.Pass(1);
  Note(report, "load", framesFor([&] { Open(pilot, level); }));
  pilot.Pass(1);
  Note(report, "retry", framesFor([] { Manager().Button_Replay(); }));
  game.Settle();

  pilot.onFrame = nullptr;
  Note(report, "step", meters::Typical(kSamples, [&] { pilot.Frames(1); }));
  const size_t allocations = meters::Allocations();
  pilot.Frames(kSamples);
  Note(report, "allocations", meters::Allocations() - allocations);

  pilot.onFrame = Paced(renderer);
  const int stalls = TextureCache::Get().stalls;
  game.Follow(Playbook::Of(level).Win());
  Note(report, "stalls", TextureCache::Get().stalls - stalls);
}

/// The game's figures beside the bare loop's.
struct Pairs {
  void Add(double figure, double yardstick) {
    ours.push_back(figure);
    bare.push_back(yardstick);
    ratios.push_back(figure / yardstick);
  }

  std::vector<double> ours, bare, ratios;
};

void StartBare(const std::string& sprites, Report& report) {
  const double launch = Milliseconds();
  BareLoop loop(sprites);
  Show(loop);
  Note(report, "first frame", Milliseconds() - launch);
}

void DrawBare(const std::string& sprites, Report& report) {
  BareLoop loop(sprites);
  Note(report, "frame", meters::Typical(kSamples, [&] { Show(loop); }));
  Note(report, "peak", meters::PeakResidentMegabytes());
}

void WinUndrawn(const Setup& setup, Report& report) {
  const double start = Milliseconds();
  double played = 0;
  for (const int level : setup.levels) {
    Playthrough game(setup.engine, level);
    game.Follow(Playbook::Of(level).Win());
    played += Clock::Get().realTime * 1000;
  }
  Note(report, "speed", played / (Milliseconds() - start));
}

}  // namespace

Report Bench(const Setup& setup) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  const Report tour = Apart([&](Report& report) { Tour(setup, report); });
  const int level = static_cast<int>(Figure(tour, "busiest"));
  const Report game = Apart([&](Report& report) { PlayInRealTime(setup, level, report); });
  const Report undrawn = Apart([&](Report& report) { WinUndrawn(setup, report); });
  // Each beside a bare loop run just after it, a few times over, since other work on the machine
  // comes and goes. The ratio is the median of those of the pairs.
  Pairs firstFrames, frames, peaks;
  std::vector<double> menus;
  for (int round = 0; round < kRounds; ++round) {
    const Report start = Apart([&](Report& report) { Launch(setup, report); });
    const Report bareStart =
        Apart([&](Report& report) { StartBare(Noted(start, "sprites"), report); });
    const Report drawn = Apart([&](Report& report) { Draw(setup, level, report); });
    const Report bare = Apart([&](Report& report) { DrawBare(Noted(drawn, "sprites"), report); });
    firstFrames.Add(Figure(start, "first frame"), Figure(bareStart, "first frame"));
    menus.push_back(Figure(start, "menu"));
    frames.Add(Figure(drawn, "frame"), Figure(bare, "frame"));
    peaks.Add(Figure(tour, "peak"), Figure(bare, "peak"));
  }

  Report report;
  const auto say = [&](const char* what, double figure, const std::string& beside = "") {
    report.Say(fmt::format("{:<40}{:>9.2f}  {}", what, figure, beside));
  };
  const auto compare = [&](const char* what, const Pairs& pairs) {
    say(what, meters::Median(pairs.ours),
        fmt::format("{:.2f} times the bare loop's {:.2f}", meters::Median(pairs.ratios),
                    meters::Median(pairs.bare)));
  };
  compare("first frame, ms", firstFrames);
  say("from there to the menu, ms", meters::Median(menus));
  compare("a frame, ms", frames);
  say("the game's own step, % of a frame", 100 * Figure(game, "step") / kFrameMilliseconds);
  say("allocations by a step at rest", Figure(game, "allocations") / kSamples);
  say("frames to open the level", Figure(game, "load"));
  say("frames to retry it", Figure(game, "retry"));
  say("pictures waited for while winning it", Figure(game, "stalls"));
  compare("peak memory over all levels, MB", peaks);
  say("heap growth, first pass to third, MB",
      Figure(tour, "third pass") - Figure(tour, "first pass"));
  say("undrawn play, times real time", Figure(undrawn, "speed"));
  report.summary = "measured in the busiest level, " + LevelName(level);
  return report;
}

}  // namespace tarnwick
