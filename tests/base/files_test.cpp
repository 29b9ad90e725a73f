/*
 * Checks saving, reading and appending on real files in a scratch folder. ReplaceFile has to leave
 * either the old content or the new, whatever links, rival writers or leftover drafts are in the
 * way, and AppendLine has to add a whole line or nothing. Faults are made for real: symbolic
 * links, racing threads, a dead process and a file size limit.
 */
#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/faults.h"
#include "support/logged.h"
#include "support/scratch_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FilesTest : public testing::Test {
 protected:
  Logged logged;
  ScratchFolder folder;
  const std::string path = folder.path + "/prefs.json";
  const std::string victim = folder.path + "/elsewhere";
};

TEST_F(FilesTest, ALinkInTheWayIsReplacedAndWhatItNamesIsLeftAlone) {
  // Where a fixed draft would be, and the file itself.
  for (const std::string& link : {path + ".new", path}) {
    SCOPED_TRACE(link);
    ReplaceFile(victim, "untouched");
    // The second pass finds a regular file here, saved by the first, and a link cannot be created
    // over it.
    fs::remove(link);
    fs::create_symlink(victim, link);
    EXPECT_TRUE(ReplaceFile(path, "saved"));
    EXPECT_EQ(ReadFile(victim), "untouched");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(ReadFile(path), "saved");
  }
}

TEST_F(FilesTest, WritersRacingOnOneFileEachLeaveItWhole) {
  // The two texts differ in length and letters, so a mixture of them would equal neither.
  const std::string contents[] = {"first", std::string(100'000, 's')};
  std::atomic<int> failures = 0;
  std::vector<std::jthread> writers;
  for (const std::string& mine : contents) {
    writers.emplace_back([&] {
      for (int i = 0; i < 200; ++i) failures += !ReplaceFile(path, mine);
    });
  }
  // Destroying the threads joins them, so the checks below see the final state.
  writers.clear();
  EXPECT_EQ(failures, 0);
  const auto left = ReadFile(path);
  EXPECT_TRUE(left == contents[0] || left == contents[1]);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1) << "drafts were left";
}

TEST_F(FilesTest, OnlyOurOwnDraftsOfTheFileAreClearedOnceTheirWriterIsGone) {
  // A leftover file: how long ago it was written, and whether saving prefs.json has to remove it.
  struct Draft {
    std::string name;
    std::chrono::minutes age;
    bool cleared;
  };
  // A child that has exited and been waited for leaves a process number that no longer belongs to
  // a running writer. Without the wait it would linger as a zombie and still seem to exist.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string gone = std::to_string(child), alive = std::to_string(getpid());
  const Draft drafts[] = {
      {"prefs.json.draft-" + gone + "-a1B2c3", 1min, true},
      {"prefs.json.draft-" + alive + "-a1B2c3", 5min, false},
      {"prefs.json.draft-" + alive + "-d4E5f6", 2h, true},
      {"prefs.json.previous.draft-" + gone + "-a1B2c3", 1min, true},
      {"prefs.json2.draft-" + gone + "-a1B2c3", 2h, false},
      // Named as older versions named them: only their age tells.
      {"prefs.json.draft-a1B2c3", 2h, true},
      {"prefs.json.draft-d4E5f6", 5min, false},
      {"prefs.json.draft-notes", 2h, false},
      {"prefs.json.draft-a1B2c3.txt", 2h, false},
      {"prefs.json.draft-" + gone + "-a1B2c3.txt", 2h, false},
      {"other.json.draft-" + gone + "-a1B2c3", 2h, false},
      {"prefs.json.new", 2h, false},
  };
  for (const Draft& draft : drafts) {
    const std::string at = folder.path + "/" + draft.name;
    ReplaceFile(at, "half");
    // Writing stamps the file with the present, so its age is set afterwards.
    fs::last_write_time(at, fs::file_time_type::clock::now() - draft.age);
  }
  ASSERT_TRUE(ReplaceFile(path, "saved"));
  for (const Draft& draft : drafts) {
    // The two must differ: a cleared draft no longer exists, a spared one does.
    EXPECT_NE(fs::exists(folder.path + "/" + draft.name), draft.cleared) << draft.name;
  }
}

TEST_F(FilesTest, AnAppendedLineIsWholeOrNotThere) {
  ASSERT_TRUE(AppendLine(path, "one\n"));
  {
    // Room for half the line: the disk takes part of it, and the part is taken back.
    const DiskFull full(fs::file_size(path) + 3);
    // The file holds 4 bytes and may grow to 7, so these 13 cannot fit.
    EXPECT_FALSE(AppendLine(path, "two and more\n"));
    EXPECT_EQ(errno, EFBIG);
  }
  EXPECT_EQ(ReadFile(path), "one\n");
  std::ofstream(path, std::ios::app) << "thr";  // As a run killed while writing leaves it.
  ASSERT_TRUE(AppendLine(path, "three\n"));
  // The unfinished "thr" is gone, not joined to the new line.
  EXPECT_EQ(ReadFile(path), "one\nthree\n");
}

}  // namespace
}  // namespace tarnwick
