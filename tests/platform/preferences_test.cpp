#include "platform/preferences.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "base/files.h"
#include "support/logged.h"
#include "support/scratch_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// While it lives, no file of this process can grow: writes fail as on a full disk.
class DiskFull {
 public:
  DiskFull() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit before_{};
  // The signal would end the process; ignored, the write reports it instead.
  void (*signal_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public testing::Test {
 protected:
  void SaveLevel(int level) {
    Preferences preferences(path);
    preferences.SetInt("level", level);
    preferences.Save();
  }
  int SavedLevel() { return Preferences(path).GetInt("level", -1); }

  Logged logged;
  ScratchFolder folder;
  const std::string path = folder.path + "/new/prefs.json";
};

TEST_F(PreferencesTest, ValuesComeBackOnlyAsTheTypeTheyWereSavedAs) {
  {
    Preferences preferences(path);
    preferences.SetInt("level", -7);
    preferences.SetString("name", "Mẹ \"ơi\"\n");
    preferences.SetString("garbled", "\xFF");
    preferences.Save();
  }
  const Preferences preferences(path);
  EXPECT_EQ(preferences.GetInt("level"), -7);
  EXPECT_EQ(preferences.GetString("name"), "Mẹ \"ơi\"\n");
  EXPECT_EQ(preferences.GetInt("name", 5), 5);
  EXPECT_EQ(preferences.GetString("level", "none"), "none");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndThePreviousCopyUsed) {
  const std::string damages[] = {"", R"({"level": 2)", "[2]", std::string(200'000, '[')};
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 30));
    SaveLevel(1);
    SaveLevel(2);
    ReplaceFile(path, damage);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_TRUE(logged.Warning("using the previous copy"));
    EXPECT_TRUE(ReadFile(path + ".damaged") == damage);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_FALSE(logged.Warning("damaged")) << "the first start should have mended it";
  }
}

TEST_F(PreferencesTest, AValueOfNoKindWeKeepIsLeftOutAndTheRestRead) {
  for (const char* odd :
       {"true", "1.5", "99999999999", "-2147483649", "18446744073709551615", "null", "[1]", "{}"}) {
    SCOPED_TRACE(odd);
    SaveLevel(21);
    SaveLevel(22);
    ReplaceFile(path, fmt::format(R"({{"level": 22, "odd": {}, "name": "Baba"}})", odd));
    const Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("level"), 22);
    EXPECT_EQ(preferences.GetString("name"), "Baba");
    EXPECT_FALSE(preferences.HasKey("odd"));
    EXPECT_TRUE(logged.Warning("odd"));
    EXPECT_FALSE(logged.Warning("damaged"));
    EXPECT_FALSE(fs::exists(path + ".damaged"));
  }
  ReplaceFile(path, R"({"level": 2147483647, "low": -2147483648})");
  EXPECT_EQ(Preferences(path).GetInt("low"), -2147483648);
  EXPECT_EQ(SavedLevel(), 2147483647);
}

TEST_F(PreferencesTest, DeletingTheFileStartsAfresh) {
  SaveLevel(1);
  SaveLevel(2);
  fs::remove(path);
  EXPECT_EQ(SavedLevel(), -1);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWholeAndTheNextSaveCatchesUp) {
  SaveLevel(1);
  Preferences preferences(path);
  preferences.SetInt("level", 2);
  {
    const DiskFull full;
    preferences.Save();
  }
  EXPECT_TRUE(logged.Error("cannot be saved: File too large"));
  EXPECT_EQ(SavedLevel(), 1);
  preferences.Save();
  EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(PreferencesTest, PlayGoesOnWhereTheFolderCannotBeMade) {
  ReplaceFile(folder.path + "/new", "a file in the way");
  Preferences preferences(path);
  preferences.SetInt("level", 3);
  preferences.Save();
  EXPECT_TRUE(logged.Error("cannot be saved"));
  EXPECT_EQ(preferences.GetInt("level"), 3);
}

}  // namespace
}  // namespace tarnwick
