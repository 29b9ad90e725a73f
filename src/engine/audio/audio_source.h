#pragma once

#include <memory>
#include <string>

#include "engine/content/assets.h"
#include "engine/scene/component.h"

struct Mix_Chunk;

namespace tarnwick {

/// An Ogg Vorbis file under audio/.
struct AudioClip {
  static Asset<AudioClip> Load(const std::string& address);

  std::string address;
  double seconds = 0;
  /// Arrives from another thread, and only where there are speakers.
  std::shared_ptr<Mix_Chunk> samples;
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
