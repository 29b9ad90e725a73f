#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string>

#include "base/service.h"
#include "engine/audio/audio_source.h"

namespace tarnwick {

/// The sound card. Until `Open` succeeds, everything plays in silence.
class Speakers : public Service<Speakers> {
 public:
  ~Speakers();
  void Open();

  void Decode(const std::shared_ptr<AudioClip>& clip, const std::string& path) const;
  /// The channel it plays on until `Stop`, or -1 if it cannot be heard (yet).
  int Play(const AudioClip& clip, bool loop, float volume);
  static void SetVolume(int channel, float volume);
  static bool HasFinished(int channel);
  void Stop(int channel);

  /// Told of every clip that starts, heard or not.
  std::function<void(const AudioSource&)> onPlay;

 private:
  static constexpr int kChannels = 32;
  std::bitset<kChannels> taken_;
  bool open_ = false;
};

}  // namespace tarnwick
