#include <chrono>
#include <thread>

#include "base/files.h"
#include "engine/audio/speakers.h"
#include "probe.h"
#include "support/scratch_folder.h"

namespace tarnwick {
namespace {

using AudioTest = ProbeTest;

TEST_F(AudioTest, WithoutSpeakersAClipStillLastsItsLength) {
  Stage("bell: {AudioSource: bell}");
  AudioSource& bell = The<AudioSource>("bell");
  bell.Play();
  Pass(bell.clip->seconds - 0.1);
  EXPECT_TRUE(bell.IsPlaying());
  Pass(0.2);
  EXPECT_FALSE(bell.IsPlaying());
}

TEST_F(AudioTest, AClipPlayedBeforeItIsDecodedReachesTheSoundCard) {
  const ScratchFolder folder;
  const std::string recording = folder.path + "/sound.raw";
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
  Speakers::Get().Open();
  unsetenv("SDL_AUDIODRIVER");

  Stage("bell: {AudioSource: bell}");
  The<AudioSource>("bell").Play();
  Frames(1);
  const auto heard = [&] {
    return ReadFile(recording).value_or("").find_first_not_of('\0') != std::string::npos;
  };
  for (int tries = 0; tries < 3000 && !heard(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(heard());
}

}  // namespace
}  // namespace tarnwick
