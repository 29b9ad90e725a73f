/*
 * Checks that a save outlives damage, full disks and failed reads. A Preferences reads its file
 * when it is built and writes it on Save, which keeps the file before it as .previous. A file with
 * something unreadable is set aside whole as .damaged, .damaged.2 and so on, and what could not be
 * read comes from the previous copy if there is one. The tests plant exact bytes, open the file as
 * a later start would, and compare values, log lines and the files left behind. Fault and DiskFull
 * make file operations fail for as long as they are in scope.
 */
#include "platform/preferences.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "game/core/user_data.h"
#include "support/faults.h"
#include "support/logged.h"
#include "support/scratch_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A start of the game, in short, as it uses its save: a first start writes its marker and empty
/// progress; a later one reads the progress and, winning a level, writes it back. Each start
/// counts itself, so each saves. Answers the progress it read.
std::optional<UserData> Start(const std::string& path) {
  Preferences preferences(path);
  std::optional<UserData> progress;
  // If the marker is there but the progress cannot be read, neither branch sets USERDATA, so the
  // start does not put empty progress in its place. The answer is then empty, as it is for a first
  // start.
  if (!preferences.HasKey("FIRST_PLAY")) {
    preferences.SetInt("FIRST_PLAY", 1);
    preferences.SetString("USERDATA", UserData{}.ToJson());
  } else if ((progress = preferences.ParseString("USERDATA", UserData::FromJson))) {
    preferences.SetString("USERDATA", progress->ToJson());
  }
  preferences.SetInt("launches", preferences.GetInt("launches") + 1);
  preferences.Save();
  return progress;
}

class PreferencesTest : public testing::Test {
 protected:
  void SaveLevel(int level) {
    // Opens the file anew each time, so two calls act as two starts, and the second leaves the
    // first one's level in the previous copy.
    Preferences preferences(path);
    preferences.SetInt("level", level);
    preferences.Save();
  }
  // -1 tells a missing level from any that the tests save.
  int SavedLevel() { return Preferences(path).GetInt("level", -1); }
  // The first copy has no number: 1 gives .damaged and 2 gives .damaged.2.
  static std::string Numbered(int number) { return number == 1 ? "" : fmt::format(".{}", number); }
  /// The copies set aside so far, oldest first.
  std::vector<std::string> Damaged() const {
    std::vector<std::string> names;
    for (int number = 1; fs::exists(path + ".damaged" + Numbered(number)); ++number) {
      names.push_back(path + ".damaged" + Numbered(number));
    }
    return names;
  }

  Logged logged;
  ScratchFolder folder;
  // The folder "new" is not made here, so the first save has to make it. Declared after folder,
  // whose path it uses.
  const std::string path = folder.path + "/new/prefs.json";
};

TEST_F(PreferencesTest, ValuesComeBackOnlyAsTheTypeTheyWereSavedAs) {
  {
    Preferences preferences(path);
    preferences.SetInt("level", -7);
    preferences.SetString("name", "Mẹ \"ơi\"\n");
    // Not valid UTF-8. It must not keep the other values from being saved.
    preferences.SetString("garbled", "\xFF");
    preferences.Save();
  }
  const Preferences preferences(path);
  EXPECT_EQ(preferences.GetInt("level"), -7);
  EXPECT_EQ(preferences.GetString("name"), "Mẹ \"ơi\"\n");
  EXPECT_EQ(preferences.GetInt("name", 5), 5);
  EXPECT_EQ(preferences.GetString("level", "none"), "none");
  // Both ends of the int range have to be read without being cut or refused.
  ReplaceFile(path, R"({"level": 2147483647, "low": -2147483648})");
  EXPECT_EQ(Preferences(path).GetInt("low"), -2147483648);
  EXPECT_EQ(SavedLevel(), 2147483647);
}

// Each key the game lives by, holding what it cannot read, with and without a good previous copy,
// over two starts, with the disk full from each write of the first on.
TEST_F(PreferencesTest, NoValueTheGameCannotReadCostsTheProgress) {
  const std::string progress = R"({"levelCur":40,"levelNext":41})";
  const std::string older = R"({"levelCur":30,"levelNext":31})";
  // Valid JSON of types that neither key is saved as, a number one past the largest int, and a
  // string with a byte that is not UTF-8.
  const std::vector<std::string> common = {"true", "null", "1.5",        "2147483648",
                                           "[1]",  "{}",   "\"caf\xE9\""};
  const std::map<std::string, std::vector<std::string>> odds = {
      {"FIRST_PLAY", {"\"1\""}},
      {"USERDATA", {"5", "\"{oops\"", json(R"({"levelCur":true})").dump()}},
  };
  for (const auto& [key, own] : odds) {
    std::vector<std::string> all = common;
    all.insert(all.end(), own.begin(), own.end());
    for (const std::string& odd : all) {
      for (const bool previous : {true, false}) {
        for (const int full : {-1, 0, 1, 2, 3}) {
          SCOPED_TRACE(fmt::format("{} holds {}, {} previous copy, disk full from write {}", key,
                                   odd, previous ? "a" : "no", full));
          fs::remove_all(folder.path + "/new");
          fs::create_directories(folder.path + "/new");
          if (previous) {
            ReplaceFile(path + ".previous",
                        fmt::format(R"({{"FIRST_PLAY": 1, "USERDATA": {}, "launches": 4}})",
                                    json(older).dump()));
          }
          // The odd value goes in as raw JSON, while good progress is dumped as a JSON string,
          // since USERDATA is a string that holds JSON.
          const std::string original = fmt::format(
              R"({{"FIRST_PLAY": {}, "USERDATA": {}, "name": "Baba", "launches": 5}})",
              key == "FIRST_PLAY" ? odd : "1", key == "USERDATA" ? odd : json(progress).dump());
          ReplaceFile(path, original);
          {
            // The third argument is how many writes succeed before they begin to fail, so INT_MAX
            // means a disk that never fills.
            const Fault fault("write", ENOSPC, full < 0 ? INT_MAX : full);
            Start(path);
          }
          logged.Error("");  // A full disk is worth an error; all else is not.
          const auto found = Start(path);

          // A bad marker must cost no progress. Bad progress falls back to the previous copy's
          // level 30, or to nothing when there is no such copy.
          const std::string expected = key == "FIRST_PLAY" ? progress : previous ? older : "";
          EXPECT_EQ(found ? found->ToJson() : "", expected);
          const Preferences after(path);
          EXPECT_TRUE(after.HasKey("FIRST_PLAY"));
          EXPECT_EQ(after.GetString("name"), "Baba");
          // The file began with 5 launches. If the full disk kept the first start from saving, the
          // second still brings it to 6; the previous copy's 4 would give less.
          EXPECT_GE(after.GetInt("launches"), 6);
          // The value is still where it was, or the file as it was is kept whole.
          const auto damaged = Damaged();
          const json now = json::parse(ReadFile(path).value_or(""), nullptr, false);
          // Parsing without exceptions gives a discarded value for a broken file, and the object
          // test keeps that from being searched for the key.
          const bool inPlace = now.is_object() && now[key] == json::parse(odd, nullptr, false);
          EXPECT_TRUE(inPlace || (damaged.size() == 1 && ReadFile(damaged[0]) == original));
          EXPECT_LE(damaged.size(), 1U) << "a second start set the same file aside again";
        }
      }
    }
  }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideUnderANewNameAndThePreviousCopyUsed) {
  struct Damage {
    std::string text, said;
  };
  // Offsets count from 0. The second text is 11 bytes long, so its missing brace is noticed at
  // byte 11; in the fourth, the q of the bad escape is byte 24. The last one nests 200,000 deep
  // and must be reported like any other damage.
  const Damage damages[] = {
      {"", "at byte 0: syntax error while parsing value - unexpected end of input"},
      {R"({"level": 2)", "at byte 11: syntax error while parsing object - unexpected end"},
      {"[2]", "at byte 0: it holds an array, not an object"},
      {R"({"level": 2, "name": "x\q"})", "at byte 24: syntax error while parsing value - invalid"},
      {std::string(200'000, '['), "at byte 200000: syntax error"},
  };
  std::vector<std::string> kept;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.text.substr(0, 30));
    // Two saves put level 1 in the previous copy and level 2 in the file that is about to be
    // damaged.
    SaveLevel(1);
    SaveLevel(2);
    ReplaceFile(path, damage.text);
    EXPECT_EQ(SavedLevel(), 1) << "the previous copy is used";
    EXPECT_TRUE(logged.Warning("prefs.json is damaged " + damage.said));
    kept.push_back(damage.text);
    const auto damaged = Damaged();
    ASSERT_EQ(damaged.size(), kept.size());
    EXPECT_TRUE(logged.Warning("kept as " + damaged.back()));
    for (size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(ReadFile(damaged[i]), kept[i]) << "an earlier copy was overwritten";
    }
    // SavedLevel never calls Save, so opening the file must be enough to mend it; otherwise the
    // warning would come again here.
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_FALSE(logged.Warning("damaged")) << "the first start should have mended it";
  }
}

TEST_F(PreferencesTest, BadBytesCostOnlyTheStringThatHoldsThem) {
  struct Bad {
    std::string text;
    /// Where the bad bytes start, in the text.
    size_t at;
    std::string said;
  };
  // The offsets are in raw bytes. The doubled backslashes put a JSON escape into the file rather
  // than a character, and the text with a NUL needs its length given, or it would end at the NUL.
  const Bad bads[] = {
      {"caf\xE9", 3, "a byte that is not UTF-8 text"},
      {"\xC0\xAE overlong", 0, "a byte that is not UTF-8 text"},
      {"\xED\xA0\x80 surrogate", 0, "a byte that is not UTF-8 text"},
      {"\xF4\x90\x80\x80 past the last character", 0, "a byte that is not UTF-8 text"},
      {"lone \\ud800 escape", 5, "a lone surrogate escape"},
      {"\\udc00", 0, "a lone surrogate escape"},
      {std::string("a\0b", 3), 1, "a NUL byte"},
      {"tab\tinside", 3, "a bare control character"},
  };
  const std::string before = R"({"level": 3, "NOTE": ")";
  for (const bool previous : {false, true}) {
    for (const Bad& bad : bads) {
      SCOPED_TRACE(fmt::format("{}, {} previous copy", bad.said, previous ? "a" : "no"));
      fs::remove_all(folder.path + "/new");
      if (previous) ReplaceFile(path + ".previous", R"({"NOTE": "older", "level": 1})");
      const std::string original = before + bad.text + R"(", "name": "Baba"})";
      ReplaceFile(path, original);
      const Preferences preferences(path);
      EXPECT_EQ(preferences.GetInt("level"), 3);
      EXPECT_EQ(preferences.GetString("name"), "Baba");
      const std::string note = preferences.GetString("NOTE");
      // With no previous copy the string is kept, with U+FFFD where the bad bytes were; otherwise
      // the older string replaces it whole.
      EXPECT_TRUE(previous ? note == "older" : note.find("\xEF\xBF\xBD") != note.npos) << note;
      // The text before the note is 22 bytes long, so a bad byte at 3 is reported at byte 25 of
      // the file.
      EXPECT_TRUE(logged.Warning(
          fmt::format("{} at byte {} in \"NOTE\"", bad.said, before.size() + bad.at)));
      EXPECT_EQ(ReadFile(path + ".damaged"), original);
    }
  }
  // Between the values, NUL bytes are only space, as a crash on some disks leaves them.
  ReplaceFile(path, std::string(R"({"level": 4})"
                                "\0\0",
                                14));
  // The object fills bytes 0 to 11 and the two NULs follow, so the first is byte 12. The length of
  // 14 keeps them in the string.
  EXPECT_EQ(SavedLevel(), 4);
  EXPECT_TRUE(logged.Warning("a NUL byte at byte 12 is read as a space"));
}

TEST_F(PreferencesTest, ABadByteInAKeysNameTakesThatKeyFromThePreviousCopy) {
  const std::string progress = R"("USERDATA": "{\"levelCur\":40,\"levelNext\":41}")";
  ReplaceFile(path + ".previous", "{\"FIRST_PLAY\": 1, " + progress + "}");
  // The bad byte leaves the file without a readable FIRST_PLAY. Start would take that for a first
  // start and write empty progress over level 40.
  ReplaceFile(path, "{\"FIRST_\xE9PLAY\": 1, " + progress + "}");
  const auto read = Start(path);
  ASSERT_TRUE(read) << "taken for a first start";
  EXPECT_EQ(read->levelNext, 41);
  EXPECT_TRUE(
      logged.Warning("\"FIRST_PLAY\" is missing from it; the previous copy's value is used"));
  EXPECT_EQ(Start(path)->levelNext, 41) << "and so it stays";
}

TEST_F(PreferencesTest, OfAKeyThereTwiceTheFirstReadableOneIsTaken) {
  for (const auto& [twice, level] : std::map<std::string, int>{
           {R"({"level": 2, "level": 3})", 2}, {R"({"level": true, "level": 3})", 3}}) {
    SCOPED_TRACE(twice);
    // Clears the copies set aside in the round before, so that .damaged is the one from this text.
    fs::remove_all(folder.path + "/new");
    ReplaceFile(path, twice);
    EXPECT_EQ(SavedLevel(), level);
    EXPECT_TRUE(logged.Warning("\"level\" is there twice; the first readable one is used"));
    EXPECT_EQ(ReadFile(path + ".damaged"), twice);
  }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeitherSetAsideNorSavedOver) {
  SaveLevel(1);
  SaveLevel(2);
  const auto before = ReadFile(path);
  {
    // Fails one read and no more: the save itself cannot be read, but the previous copy, read
    // next, can.
    const Fault fault("read", EIO, 0, 1);
    Preferences preferences(path);
    EXPECT_TRUE(
        logged.Warning("prefs.json cannot be read: Input/output error; it is left as it is, "
                       "this run plays from the previous copy, and nothing is saved"));
    EXPECT_EQ(preferences.GetInt("level"), 1);
    preferences.SetInt("level", 5);
    // Must write nothing. The file may be perfectly good, and the level set here rests on the
    // older copy.
    preferences.Save();
  }
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_TRUE(Damaged().empty());
  EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(PreferencesTest, AFileWithNoReadPermissionIsNotDamaged) {
  // Permission bits do not stop root, so the read below would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "root reads it anyway";
  SaveLevel(2);
  fs::permissions(path, fs::perms::none);
  // The start that cannot read the file must not save over it either, so level 2 is what comes
  // back once reading is allowed.
  SaveLevel(3);
  EXPECT_TRUE(logged.Warning("cannot be read: Permission denied"));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_TRUE(Damaged().empty());
}

TEST_F(PreferencesTest, SavesKeepTheModeOfTheFile) {
  SaveLevel(1);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  SaveLevel(2);
  // The level is of the wrong type, so the next start also leaves a .damaged copy whose mode can
  // be checked.
  ReplaceFile(path, R"({"level": true})");
  SaveLevel(3);
  for (const std::string& each : {path, path + ".previous", path + ".damaged"}) {
    EXPECT_EQ(fs::status(each).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << each;
  }
}

TEST_F(PreferencesTest, DeletingTheFileStartsAfresh) {
  SaveLevel(1);
  SaveLevel(2);
  fs::remove(path);
  // The previous copy still holds level 1 but must not be used: it stands in for a file that is
  // damaged or unreadable, not for one that was deleted.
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
  // The failed save keeps the new level in memory, so saving again with the disk free is enough,
  // with no need to set it a second time.
  preferences.Save();
  EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(PreferencesTest, ASaveIsASaveThoughItsFolderCannotBeSynced) {
  SaveLevel(1);
  {
    // By the time the folder is synced the new file is in place, so a failure here earns a warning
    // and not an error.
    const Fault fault("sync folder", EIO);
    SaveLevel(2);
  }
  EXPECT_TRUE(logged.Warning("saved, but a power cut soon may undo it"));
  SaveLevel(3);
  // Level 2 could reach the previous copy only if the save with the failed sync had really been
  // made.
  EXPECT_EQ(Preferences(path + ".previous").GetInt("level"), 2);
}

TEST_F(PreferencesTest, PlayGoesOnWhereTheFolderCannotBeMadeAndTheCauseIsNamed) {
  {
    const Fault fault("make folder", EROFS);
    SaveLevel(3);
  }
  EXPECT_TRUE(
      logged.Error("its folder " + folder.path + "/new cannot be made: Read-only file system"));
  // A plain file now has the folder's name, so making the folder fails without any planted fault.
  ReplaceFile(folder.path + "/new", "a file in the way");
  Preferences preferences(path);
  preferences.SetInt("level", 3);
  preferences.Save();
  EXPECT_TRUE(logged.Error("cannot be made"));
  // The value lives on in memory, so the running game keeps it although nothing was saved.
  EXPECT_EQ(preferences.GetInt("level"), 3);
}

}  // namespace
}  // namespace tarnwick
