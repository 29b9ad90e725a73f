#include "engine/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/audio/speakers.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/jobs.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"

namespace tarnwick {
namespace {

using Seconds64 = std::chrono::duration<double>;

/// After a longer hitch the game slows down instead of jumping.
constexpr double kLongestFrame = 0.1;

double Today() { return Seconds64(std::chrono::system_clock::now().time_since_epoch()).count(); }

std::string SystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  const bool vietnamese =
      locales && locales->language && std::string_view(locales->language) == "vi";
  SDL_free(locales);
  return vietnamese ? "Vietnamese" : "English";
}

/// Turns SDL's events into the engine's. SDL reports the first finger as the mouse and keeps the
/// others to itself, which is all the touch handling a one-pointer game needs.
class EventPump {
 public:
  explicit EventPump(const Renderer& renderer) : renderer_(renderer) {}

  void Drain() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  }
  bool IsMinimised() const { return minimised_; }

 private:
  Vec2 OnScreen(int x, int y) const {
    return renderer_.WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
  }

  void Handle(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
      case SDL_QUIT:  // Also SIGTERM and SIGINT.
        Application::Get().quitRequested = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.Press(OnScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.Release(OnScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        input.Move(OnScreen(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool down = event.type == SDL_KEYDOWN;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.SetKey(Input::Key::Back, down);
        if (key == SDLK_SPACE) input.SetKey(Input::Key::Space, down);
        break;
      }
      case SDL_WINDOWEVENT: {
        const int change = event.window.event;
        if (IsOneOf(change, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST))
          input.ChangeFocus();
        if (IsOneOf(change, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN)) minimised_ = true;
        if (IsOneOf(change, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED,
                    SDL_WINDOWEVENT_SHOWN))
          minimised_ = false;
        break;
      }
      default:
        break;
    }
  }

  const Renderer& renderer_;
  bool minimised_ = false;
};

}  // namespace

Engine::Options RealTimeOptions(std::vector<std::string> assetFolders) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return {std::move(assetFolders), std::random_device()(), std::clamp(cores - 1, 1, 4), Today()};
}

void RunWindow(Engine& engine, const std::string& title, const std::string& firstScene) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Renderer renderer(title);
  Speakers::Get().Open();
  Application& application = Application::Get();
  application.systemLanguage = SystemLanguage();

  auto opening = Scenes::Get().Load(firstScene, Scenes::Mode::Single);
  EventPump events(renderer);
  const std::function<void()> draw = [&] {
    if (!events.IsMinimised()) renderer.Present();
  };
  auto last = std::chrono::steady_clock::now();
  while (!application.quitRequested) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::min(Seconds64(now - last).count(), kLongestFrame);
    last = now;
    events.Drain();
    Clock::Get().calendar = Today() - seconds;
    engine.Frame(seconds, draw);
    if (opening && opening->isDone)
      application.sceneFailed = !std::exchange(opening, nullptr)->root;
    if (application.sceneFailed) throw std::runtime_error("the game cannot run without its scenes");
    // A little short of a frame, so that with vertical sync the display sets the pace.
    const double frame = events.IsMinimised() ? kLongestFrame : 0.97 / application.targetFrameRate;
    std::this_thread::sleep_until(now + Seconds64(frame));
  }
  // Their completions would upload to a renderer that is gone, and a costly picture may keep a
  // worker for many seconds: nobody waits for it.
  Jobs::Get().Abandon();
}

}  // namespace tarnwick
