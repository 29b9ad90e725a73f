#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/data/enums.h"

namespace tarnwick {

/// The music and the shared pool of effect sources.
class SoundManager : public Component {
 public:
  void Declare(Fields& f) override;
  void Start() override;

  /// On the first idle source. With none idle, the effect is dropped.
  void PlaySoundFX(Clip clip);
  /// On a source of the caller's own, in place of whatever that was playing.
  void PlayOn(AudioSource& source, Clip clip, bool isLoop = false) const;
  /// Starts the music again if it is silent.
  void PlaySoundBG();
  void FadeSoundBg();

  Ref<AudioSource> bgSound;

 private:
  std::vector<Ref<AudioSource>> listFxSound;
  /// By `Clip`.
  std::vector<Asset<AudioClip>> clips_;
};

void PlaySoundFX(Clip clip);
/// One of the two stings of suspense, at random.
void SoundSurprise();
/// Five thumps, a fifth of a real second apart.
Routine DelaySoundFail();

}  // namespace tarnwick
