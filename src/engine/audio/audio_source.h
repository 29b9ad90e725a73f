#pragma once

#include <memory>
#include <string>

#include "engine/content/assets.h"
#include "engine/scene/component.h"

struct Mix_Chunk;

namespace tarnwick {

/// The open file of a long clip, which is decoded from it as it plays.
struct AudioStream;

/// An Ogg Vorbis file under audio/.
struct AudioClip {
  static Asset<AudioClip> Load(const std::string& address);

  std::string address, path;
  double seconds = 0;
  /// Arrive from another thread, and only where there are speakers: the samples of a short clip,
  /// or the stream of a long one.
  std::shared_ptr<Mix_Chunk> samples;
  std::shared_ptr<AudioStream> stream;
};

/// Plays one clip at a time. Whether it is playing follows the clock and not the sound card, so a
/// silent run is the same game.
class AudioSource : public Component {
 public:
  void Declare(Fields& f) override;
  void LateUpdate() override { Sync(); }
  void OnDestroy() override { Stop(); }

  /// From the beginning. Without a clip it only stops.
  void Play();
  void Stop();
  bool IsPlaying() const;

  Asset<AudioClip> clip;
  float volume = 1;
  bool loop = false;

 private:
  void Sync();

  Asset<AudioClip> playing_;
  double endsAt_ = 0;
  int channel_ = -1;
  /// What the speakers were last told.
  float heardVolume_ = 0;
};

}  // namespace tarnwick
