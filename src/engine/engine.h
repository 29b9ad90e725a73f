#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

/// Owns the engine's services and runs one frame at a time. It needs no window and reads no clock
/// of its own: `RunWindow` drives it in real time, tools and tests as fast as they like.
class Engine {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  struct Options {
    std::vector<std::string> assetFolders;
    uint64_t seed = 1;
    /// With none, loads take the same number of frames in every run.
    int workerThreads = 0;
    /// The date at the start, in seconds since 1970.
    double calendar = 1'800'000'000;
  };

  /// Throws `ContentError` if the texts or the font cannot be read.
  explicit Engine(const Options& options);
  ~Engine();

  /// Input, start steps, fixed steps, per-frame steps, routines, tweens, animators, `draw`,
  /// end-of-frame routines, destruction.
  void Frame(double seconds = kFrameSeconds, const std::function<void()>& draw = {});

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace tarnwick
