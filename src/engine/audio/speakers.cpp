#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "base/log.h"
#include "engine/core/jobs.h"

namespace tarnwick {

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

void Speakers::Decode(const std::shared_ptr<AudioClip>& clip, const std::string& path) const {
  if (!open_) return;
  const auto samples = std::make_shared<std::shared_ptr<Mix_Chunk>>();
  const auto decode = [=] {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return log::Error("{}: cannot be played: {}", path, Mix_GetError());
    samples->reset(chunk, Mix_FreeChunk);
  };
  Jobs::Get().Submit(
      decode, [=] { clip->samples = *samples; }, Jobs::Urgency::Idle);
}

int Speakers::Play(const AudioClip& clip, bool loop, float volume) {
  if (!clip.samples || taken_.all()) return -1;
  int channel = 0;
  while (taken_[channel]) ++channel;
  taken_[channel] = true;
  SetVolume(channel, volume);
  Mix_PlayChannel(channel, clip.samples.get(), loop ? -1 : 0);
  return channel;
}

void Speakers::SetVolume(int channel, float volume) {
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool Speakers::HasFinished(int channel) { return !Mix_Playing(channel); }

void Speakers::Stop(int channel) {
  Mix_HaltChannel(channel);
  taken_[channel] = false;
}

}  // namespace tarnwick
