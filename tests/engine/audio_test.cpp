/*
 * Checks that clips keep time without a sound card and that their samples reach one when it is
 * there. The second fixture has SDL write its output to a file, and the tests wait for sound to
 * turn up in it. Decoding and playing go on beside the test, hence the waiting with a deadline.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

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
  // The two looks fall 0.1 s before and 0.1 s after the end of the clip.
  Pass(bell.clip->seconds - 0.1);
  EXPECT_TRUE(bell.IsPlaying());
  Pass(0.2);
  EXPECT_FALSE(bell.IsPlaying());
}

/// Speakers that write what they play to a file.
class RecordedAudioTest : public AudioTest {
 protected:
  RecordedAudioTest() {
    // SDL reads these when the audio device is opened, so they are set before Open. The driver is
    // unset afterwards so that later openings in this process do not inherit it.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    Speakers::Get().Open();
    unsetenv("SDL_AUDIODRIVER");
  }

  /// Waits a while for sound to reach the file, past its first `from` bytes.
  bool Heard(std::uintmax_t from = 0) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::ifstream file(recording, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from));
    for (char sample = 0; std::chrono::steady_clock::now() < deadline;) {
      if (file.get(sample)) {
        // Silence is written as zero bytes, so the first other byte is sound.
        if (sample != '\0') return true;
        continue;
      }
      file.clear();  // The file is still being written.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Declared before the recording, whose path is built from it.
  const ScratchFolder folder;
  const std::string recording = folder.path + "/sound.raw";
};

TEST_F(RecordedAudioTest, AClipPlayedBeforeItIsDecodedReachesTheSoundCard) {
  Stage("bell: {AudioSource: bell}");
  The<AudioSource>("bell").Play();
  Frames(1);
  EXPECT_TRUE(Heard());
}

TEST_F(RecordedAudioTest, TheMusicIsHeardWithoutBeingDecodedWhole) {
  Stage("first: {AudioSource: {clip: music, loop: true}}, second: {AudioSource: music}");
  AudioSource& first = The<AudioSource>("first");
  // A shorter clip would not be streamed, and the check on the stream below would mean nothing.
  ASSERT_GE(first.clip->seconds, Speakers::kStreamedSeconds);
  first.Play();
  Frames(1);
  EXPECT_TRUE(Heard());
  EXPECT_TRUE(first.clip->stream && !first.clip->samples);

  The<AudioSource>("second").Play();
  Frames(1);
  EXPECT_TRUE(first.IsPlaying()) << "it falls silent, but its time runs on";
  first.Stop();
  Frames(1);
  // Starting at the present size leaves out what was written while the first source was still
  // playing.
  EXPECT_TRUE(Heard(std::filesystem::file_size(recording))) << "the first must not stop the second";
}

}  // namespace
}  // namespace tarnwick
