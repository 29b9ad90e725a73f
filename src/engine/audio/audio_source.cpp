#include "engine/audio/audio_source.h"

#include <cstring>

#include "base/files.h"
#include "engine/audio/speakers.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"

namespace tarnwick {
namespace {

/// The sample count on the last page over the rate in the first: no decoding needed.
std::optional<double> OggSeconds(const std::string& bytes) {
  const size_t header = bytes.find("\x01vorbis"), lastPage = bytes.rfind("OggS");
  if (header == std::string::npos || lastPage == std::string::npos) return std::nullopt;
  if (header + 16 > bytes.size() || lastPage + 14 > bytes.size()) return std::nullopt;
  uint32_t rate = 0;
  uint64_t samples = 0;
  std::memcpy(&rate, &bytes[header + 12], sizeof rate);
  std::memcpy(&samples, &bytes[lastPage + 6], sizeof samples);
  if (rate == 0) return std::nullopt;
  return static_cast<double>(samples) / rate;
}

}  // namespace

REGISTER(AudioSource);

Asset<AudioClip> AudioClip::Load(const std::string& address) {
  const auto path = Assets::Get().Locate("audio/" + address + ".ogg");
  if (!path) throw ContentError("there is no sound audio/" + address + ".ogg");
  const auto seconds = OggSeconds(ReadFile(*path).value_or(""));
  if (!seconds) throw ContentError(*path + ": expected Ogg Vorbis");
  auto clip = std::make_shared<AudioClip>(AudioClip{address, *seconds});
  Speakers::Get().Decode(clip, *path);
  return clip;
}

void AudioSource::Declare(Fields& f) {
  f.Optional(FIELD(clip));
  f.Optional(FIELD(volume));
  f.Optional(FIELD(loop));
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  playing_ = clip;
  endsAt_ = Clock::Get().realTime + clip->seconds;
  if (Speakers::Get().onPlay) Speakers::Get().onPlay(*this);
  Sync();
}

void AudioSource::Stop() {
  if (channel_ >= 0) Speakers::Get().Stop(std::exchange(channel_, -1));
  playing_.reset();
}

bool AudioSource::IsPlaying() const {
  return playing_ && (loop || Clock::Get().realTime < endsAt_);
}

void AudioSource::Sync() {
  if (channel_ >= 0) {
    // Only on a change: each call locks the sound card.
    if (volume != heardVolume_) {
      heardVolume_ = volume;
      Speakers::SetVolume(channel_, volume);
    }
    if (!IsPlaying() && Speakers::HasFinished(channel_)) Stop();  // Others need the channel.
  } else if (IsPlaying()) {
    channel_ = Speakers::Get().Play(*playing_, loop, volume);
    heardVolume_ = volume;
  }
}

}  // namespace tarnwick
