/*
 * Plays short clips as decoded samples on mixer channels and long ones through SDL_mixer's single
 * music stream; the channel number tells which kind a caller holds. `Decode` fills a clip in the
 * background, and until that is done `Play` answers -1, so callers have to ask again. `Open` has
 * to come before clips are loaded: a clip decoded while closed gets nothing to play.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "base/log.h"
#include "engine/core/jobs.h"

namespace tarnwick {

struct AudioStream {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

void Speakers::Open() {
  open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (!open_) return log::Warning("playing without sound: {}", Mix_GetError());
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
}

Speakers::~Speakers() {
  if (!open_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Decode(const std::shared_ptr<AudioClip>& clip) const {
  if (!open_) return;
  // Opening a stream reads its headers and seeks to its end, so that too is done on another thread.
  const bool streamed = clip->seconds >= kStreamedSeconds;
  // The job fills these two holders, which both lambdas share, so the clip's own fields change
  // only in `done`.
  const auto samples = std::make_shared<std::shared_ptr<Mix_Chunk>>();
  const auto stream = std::make_shared<std::shared_ptr<AudioStream>>();
  const auto decode = [=, path = clip->path] {
    if (streamed) {
      if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
        *stream = std::make_shared<AudioStream>();
        (*stream)->music.reset(music);
      }
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
      samples->reset(chunk, Mix_FreeChunk);
    }
    if (!*samples && !*stream) log::Error("{}: cannot be played: {}", path, Mix_GetError());
  };
  const auto done = [=] {
    clip->samples = *samples;
    clip->stream = *stream;
  };
  Jobs::Get().Submit(decode, done, Jobs::Urgency::Idle);
}

int Speakers::Play(const AudioClip& clip, bool loop, float volume) {
  if (clip.stream) return PlayStreamed(clip, loop, volume);
  // A sound that has ended still holds its channel until `Stop`. With all 32 taken, a new one is
  // not heard.
  if (!clip.samples || taken_.all()) return -1;
  int channel = 0;
  while (taken_[channel]) ++channel;
  taken_[channel] = true;
  // Set before playing, so that the sound does not start at the level the channel's last user
  // left.
  SetVolume(channel, volume);
  Mix_PlayChannel(channel, clip.samples.get(), loop ? -1 : 0);
  return channel;
}

int Speakers::PlayStreamed(const AudioClip& clip, bool loop, float volume) {
  // The first stream gets 33 and the second 34. From then on 33 is out of date: it counts as
  // finished, and stopping it or setting its volume leaves 34 alone. The count must go up before
  // `SetVolume`, which ignores any stream but the current one.
  const int channel = kChannels + ++streams_;
  SetVolume(channel, volume);
  // For music 1 means once, whereas `Mix_PlayChannel` counts the repeats and takes 0 for that.
  Mix_PlayMusic(clip.stream->music.get(), loop ? -1 : 1);
  return channel;
}

void Speakers::SetVolume(int channel, float volume) const {
  const int level = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
  if (!IsStreamed(channel)) {
    Mix_Volume(channel, level);
  } else if (IsCurrentStream(channel)) {
    Mix_VolumeMusic(level);
  }
}

bool Speakers::HasFinished(int channel) const {
  if (!IsStreamed(channel)) return !Mix_Playing(channel);
  return !IsCurrentStream(channel) || !Mix_PlayingMusic();
}

void Speakers::Stop(int channel) {
  if (!IsStreamed(channel)) {
    Mix_HaltChannel(channel);
    taken_[channel] = false;
  } else if (IsCurrentStream(channel)) {
    Mix_HaltMusic();
  }
}

}  // namespace tarnwick
