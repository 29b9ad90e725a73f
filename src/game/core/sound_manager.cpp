/*
 * Plays the music from one looping source and the effects from a small pool. Declare makes the
 * sources and loads the clips, and Start publishes the manager and begins the music. The free
 * functions go through that published pointer, so they must not be called before Start has run.
 */
#include "game/core/sound_manager.h"

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/application.h"
#include "game/core/object_pooling.h"
#include "game/data/constants.h"
#include "platform/preferences.h"

namespace tarnwick {
namespace {

// A missing setting reads as 1, so sound is on until a 0 is stored.
float VolumeOf(const char* setting) { return Preferences::Get().GetInt(setting, 1) == 0 ? 0 : 1; }

}  // namespace

REGISTER(SoundManager);

void SoundManager::Declare(Fields& f) {
  bgSound = &object().Add<AudioSource>();
  bgSound->loop = true;
  f.Required("music", bgSound->clip);

  int sources = 1;
  f.Optional(FIELD(sources));
  if (sources < 1 || sources > 16) f.source().Fail("expected from 1 to 16 sources");
  while (sources-- > 0) listFxSound.emplace_back(&object().Add<AudioSource>());

  // Loads in the order of the enum, since PlayOn uses a Clip's number as the index into clips_.
  for (const auto name : NamesOf(Clip{}).values) {
    clips_.push_back(Assets::Get().Load<AudioClip>(std::string(name)));
  }
}

void SoundManager::Start() {
  ObjectPooling::SoundManager = this;
  bgSound->volume = VolumeOf(ObjectTag::MUSIC);
  bgSound->Play();
}

void SoundManager::PlaySoundFX(Clip clip) {
  for (const auto& source : listFxSound) {
    if (!source->IsPlaying()) return PlayOn(*source, clip);
  }
}

void SoundManager::PlayOn(AudioSource& source, Clip clip, bool isLoop) const {
  source.clip = clips_[static_cast<int>(clip)];
  // The setting is read at each play, so a change reaches the next effect and not one already
  // playing.
  source.volume = VolumeOf(ObjectTag::SOUND);
  source.loop = isLoop;
  source.Play();
}

void SoundManager::PlaySoundBG() {
  // A fade still under way would leave the next level without its music.
  Animate().Kill();
  // Music at full volume plays on without a restart. After a fade the volume is below 1, so it is
  // set again and the clip is played anew; with the setting off it becomes 0 and the music runs
  // unheard.
  if (bgSound->volume == 1) return;
  bgSound->volume = VolumeOf(ObjectTag::MUSIC);
  bgSound->Play();
}

void SoundManager::FadeSoundBg() {
  Animate().Volume(*bgSound, 0, 0.5f).With(Ease::Linear).Unscaled();
}

void PlaySoundFX(Clip clip) { ObjectPooling::SoundManager->PlaySoundFX(clip); }

void SoundSurprise() {
  PlaySoundFX(Application::Get().random.Range(1, 10) < 7 ? Clip::suspense2 : Clip::suspense);
}

Routine DelaySoundFail() {
  static constexpr Clip kThumps[] = {Clip::kick, Clip::punch3, Clip::punch4, Clip::kick,
                                     Clip::punch3};
  for (const Clip thump : kThumps) {
    PlaySoundFX(thump);
    co_await RealSeconds(0.2f);
  }
}

}  // namespace tarnwick
