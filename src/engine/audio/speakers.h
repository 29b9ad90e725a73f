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
  /// A clip this long, such as the music, is decoded as it plays and not held whole. One plays at
  /// a time: the next takes its place, and it falls silent.
  static constexpr double kStreamedSeconds = 10;

  ~Speakers();
  void Open();

  void Decode(const std::shared_ptr<AudioClip>& clip) const;
  /// The channel it plays on until `Stop`, or -1 if it cannot be heard (yet).
  int Play(const AudioClip& clip, bool loop, float volume);
  void SetVolume(int channel, float volume) const;
  bool HasFinished(int channel) const;
  void Stop(int channel);

  /// Told of every clip that starts, heard or not.
  std::function<void(const AudioSource&)> onPlay;

 private:
  static constexpr int kChannels = 32;

  int PlayStreamed(const AudioClip& clip, bool loop, float volume);
  /// Channels from `kChannels` on stand for streams, one number each.
  bool IsStreamed(int channel) const { return channel >= kChannels; }
  bool IsCurrentStream(int channel) const { return channel == kChannels + streams_; }

  std::bitset<kChannels> taken_;
  int streams_ = 0;
  bool open_ = false;
};

}  // namespace tarnwick
