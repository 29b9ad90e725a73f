/*
 * Checks what survives from one run of the game to the next, and how the loading scene copes with
 * good, bad and missing files. Launch is a whole run against a preferences file, and ending its
 * scope before the next one begins makes the second run read what the first left behind. The
 * loading tests replace a level's file with text of their own and then go through the menu as a
 * player would.
 */
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/core/application.h"
#include "engine/ui/text.h"
#include "game/core/loading_scene.h"
#include "game/core/object_pooling.h"
#include "game/level/game_manager.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"

namespace tarnwick {
namespace {

/// One run of the game, up to its menu, that keeps its preferences in a file.
struct Launch {
  explicit Launch(const std::string& file, const std::string& language = "English")
      : preferences(file) {
    Application::Get().systemLanguage = language;
    pilot.WaitForLoad();
  }

  // The order of the members matters: the pilot is built from the session's engine, and the
  // preferences are in place before the constructor's body waits for the menu.
  Session session{{folders::Assets()}};
  Preferences preferences;
  Pilot pilot{session.engine};
};

class RestartTest : public testing::Test {
 protected:
  Logged logged;
  // Declared before file, whose initial value uses its path.
  ScratchFolder folder;
  std::string file = folder.path + "/preferences.json";
};

TEST_F(RestartTest, TheFirstStartsChoicesAndTheBestProgressAreKept) {
  {
    // The system language is read on the first start. The second run has English as its system
    // language and must still come up in Vietnamese.
    Launch first(file, "Vietnamese");
    EXPECT_EQ(first.preferences.GetString("USERDATA"), R"({"levelCur":0,"levelNext":0})");
    first.pilot.EnterLevel(1);
    Manager().OpenWinGame();
  }
  {
    Launch second(file);
    EXPECT_EQ(Texts::Get().language, Language::Vietnamese);
    EXPECT_EQ(second.preferences.GetInt("MUSIC"), 1);
    EXPECT_EQ(Root().m_UserData.levelNext, 1);
    // The lower level comes second and must not overwrite the higher one: the third run finds 5,
    // with 6 as the next.
    Root().SetDataUser(5);
    Root().SetDataUser(2);
  }
  Launch third(file);
  EXPECT_EQ(third.preferences.GetString("USERDATA"), R"({"levelCur":5,"levelNext":6})");
  EXPECT_EQ(Root().levelCur, 5);
}

TEST_F(RestartTest, DamagedProgressStartsAfreshAndKeepsTheSettings) {
  // An empty record stands for a missing key. The others are cut short, an array instead of an
  // object, and a number written as text.
  for (const std::string record : {"", "{\"levelCur\":3", "[3,4]", R"({"levelCur":"3"})"}) {
    SCOPED_TRACE(record);
    {
      Preferences saved(file);
      // Marks the file as one from an earlier run, so that a launch has settings to keep.
      saved.SetInt("FIRST_PLAY", 1);
      saved.SetInt("MUSIC", 0);
      if (!record.empty()) saved.SetString("USERDATA", record);
      saved.Save();
    }
    Launch launch(file);
    EXPECT_TRUE(logged.Warning("saved progress"));
    EXPECT_EQ(Root().m_UserData.ToJson(), UserData{}.ToJson());
    // MUSIC was saved as 0 and the fallback is 1, so a lost setting would show up here.
    EXPECT_EQ(launch.preferences.GetInt("MUSIC", 1), 0);
  }
  // A negative level is raised to 0 and the record is still accepted.
  EXPECT_EQ(UserData::FromJson(R"({"levelCur":-4,"levelNext":2})").value().levelCur, 0);
}

TEST_F(RestartTest, AMarkerOrProgressTheGameCannotReadCostsNoProgress) {
  const std::string progress = R"({"levelCur":40,"levelNext":41})";
  // Progress is stored as a string inside the preferences, so it has to be quoted and escaped
  // before it goes into the file's JSON.
  const std::string quoted = nlohmann::json(progress).dump();
  // The previous file is sound. In the first case below the marker has the wrong type, in the
  // second the progress is an object instead of a string, and both must end with level 40
  // restored.
  ReplaceFile(file + ".previous", R"({"FIRST_PLAY": 1, "USERDATA": )" + quoted + "}");
  for (const std::string& saved : {R"({"FIRST_PLAY": true, "USERDATA": )" + quoted + "}",
                                   std::string(R"({"FIRST_PLAY": 1, "USERDATA": {}})")}) {
    SCOPED_TRACE(saved);
    ReplaceFile(file, saved);
    const Launch launch(file);
    EXPECT_EQ(Root().m_UserData.ToJson(), progress);
    EXPECT_TRUE(logged.Warning("which the game cannot read"));
  }
}

using LoadingTest = GameTest;

TEST_F(LoadingTest, TheMenuIsAskedForAfterHalfASecondAndComesThreeFramesLater) {
  // Without worker threads, as here, a load takes the same number of frames every time.
  pilot.Pass(0.5);
  EXPECT_FALSE(ObjectPooling::THIS);
  pilot.Frames(2);
  EXPECT_FALSE(ObjectPooling::LoadingScene) << "it registers once the menu is up";
  pilot.Frames(1);
  EXPECT_FALSE(ObjectPooling::LoadingScene->IsLoading());
}

TEST_F(LoadingTest, ALevelThatCannotBeLoadedLeadsBackToTheMenu) {
  pilot.WaitForLoad();
  // The text takes the place of the level's file, and its unknown class makes the load fail.
  Assets::Get().Provide("Levels/LV001", "NoSuchClass: {}");
  pilot.Press("play");
  pilot.WaitForLoad();
  pilot.Pass(1);
  EXPECT_TRUE(logged.Error("NoSuchClass"));
  EXPECT_TRUE(logged.Error("back to the menu"));
  EXPECT_FALSE(GameManager::THIS);
  // The failure must not stick to the application, or the menu it returned to would count as
  // failed too.
  EXPECT_FALSE(Application::Get().sceneFailed);

  // An empty file builds, and has no Level to play.
  Assets::Get().Provide("Levels/LV001", "");
  pilot.Press("card");
  pilot.WaitForLoad();
  pilot.Pass(1);
  EXPECT_TRUE(logged.Error("Levels/LV001.yaml:1: LV001 cannot be played without a Level"));
  EXPECT_FALSE(GameManager::THIS);

  // The same name now holds a playable level. That it starts shows that the two failures left
  // nothing behind.
  Assets::Get().Provide("Levels/LV001", "Level: {idLevel: LV001}");
  pilot.Press("card");
  pilot.WaitForLoad();
  EXPECT_TRUE(Manager().levelCur);
}

TEST_F(LoadingTest, AMissingPictureIsLoggedAndNotWaitedFor) {
  pilot.WaitForLoad();
  bool answered = false;
  // The callback must come even without a picture, and answered becomes true only if it is given
  // none.
  ObjectPooling::GetSpriteAvaLevel(999, Root(), [&](auto picture) { answered = !picture; });
  pilot.Frames(3);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(logged.Warning("thumb/999"));
}

TEST_F(LoadingTest, ALevelPastTheLastIsTheLast) {
  pilot.WaitForLoad();
  // Levels count from 0 here, so LV074 is number 73. Number 500 is brought down to it, and the
  // short text gives that load something to find.
  Assets::Get().Provide("Levels/LV074", "Level: {idLevel: LV074}");
  Root().levelCur = 500;
  LoadCurrentLevel();
  pilot.WaitForLoad();
  EXPECT_EQ(Root().levelCur, 73);
}

TEST_F(LoadingTest, ARestartBlocksInputAndLoadsNothing) {
  pilot.WaitForLoad();
  ObjectPooling::LoadingScene->LoadRestartScene();
  // The button is there, but the press is refused while the restart covers the menu, although no
  // scene is being loaded.
  EXPECT_THROW(pilot.Press("play"), PilotError);
  EXPECT_FALSE(Scenes::Get().IsBusy());
}

}  // namespace
}  // namespace tarnwick
