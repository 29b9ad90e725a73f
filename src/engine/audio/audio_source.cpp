#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/audio/speakers.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"

namespace tarnwick {
namespace {

/// The sample count on the last page over the rate in the first: no decoding needed, and only
/// the two ends of the file are read, since the music is long. A page holds at most 65307 bytes.
std::optional<double> OggSeconds(const std::string& path) {
  constexpr std::streamoff kHead = 4096, kTail = 65536;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  if (!file || size < 0) return std::nullopt;
  const auto read = [&](std::streamoff from, std::streamoff length) {
    std::string bytes(std::min(length, size - from), '\0');
    file.seekg(from);
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
  };
  const std::string head = read(0, kHead),
                    tail = read(std::max<std::streamoff>(0, size - kTail), kTail);
  const size_t header = head.find("\x01vorbis"), lastPage = tail.rfind("OggS");
  if (header == std::string::npos || lastPage == std::string::npos) return std::nullopt;
  if (header + 16 > head.size() || lastPage + 14 > tail.size()) return std::nullopt;
  uint32_t rate = 0;
  uint64_t samples = 0;
  std::memcpy(&rate, &head[header + 12], sizeof rate);
  std::memcpy(&samples, &tail[lastPage + 6], sizeof samples);
  if (rate == 0) return std::nullopt;
  return static_cast<double>(samples) / rate;
}

}  // namespace

REGISTER(AudioSource);

Asset<AudioClip> AudioClip::Load(const std::string& address) {
  const auto path = Assets::Get().Locate("audio/" + address + ".ogg");
  if (!path) throw ContentError("there is no sound audio/" + address + ".ogg");
  const auto seconds = OggSeconds(*path);
  if (!seconds) throw ContentError(*path + ": expected Ogg Vorbis");
  auto clip = std::make_shared<AudioClip>(AudioClip{address, *path, *seconds});
  Speakers::Get().Decode(clip);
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
    // Only on a change: each call locks the sound card, which decoding the music holds for a while.
    if (volume != heardVolume_) {
      heardVolume_ = volume;
      Speakers::Get().SetVolume(channel_, volume);
    }
    if (!IsPlaying() && Speakers::Get().HasFinished(channel_)) Stop();  // Others need the channel.
  } else if (IsPlaying()) {
    channel_ = Speakers::Get().Play(*playing_, loop, volume);
    heardVolume_ = volume;
  }
}

}  // namespace tarnwick
