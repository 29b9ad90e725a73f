/*
 * Tests the loading of scenes by what the probes in them hear. Every scene provided here is a
 * single probe that notes its awake, start and destroy, so one string shows which scenes came and
 * went, and in what order. The tests make their requests first and then call Settle, which runs
 * the frames that carry them out.
 */
#include "engine/scene/scenes.h"

#include <chrono>

#include "engine/core/jobs.h"
#include "probe.h"

namespace tarnwick {
namespace {

using enum Scenes::Mode;

/// Run with no worker threads, as tools do, and with some, as the game does.
class ScenesTest : public testing::TestWithParam<int> {
 protected:
  // The members below are built before this body runs, so the engine is already up when the scenes
  // are provided.
  ScenesTest() {
    for (const std::string name : {"first", "second", "popup"}) {
      Assets::Get().Provide("scenes/" + name, "Probe: {life: true}");
    }
    Probe::heard.clear();
  }

  /// Runs frames until the workers have caught up, and a few more. Answers what the probes heard.
  std::string Settle() {
    // Keeps a load that never finishes from hanging the test run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Jobs::Get().IsLoading() && std::chrono::steady_clock::now() < deadline) engine.Frame();
    for (int i = 0; i < 3; ++i) engine.Frame();
    return std::exchange(Probe::heard, "");
  }

  Logged logged;
  Engine engine{{.assetFolders = {folders::Assets()}, .workerThreads = GetParam()}};
  Scenes& scenes = Scenes::Get();
};

INSTANTIATE_TEST_SUITE_P(Workers, ScenesTest, testing::Values(0, 3));

TEST_P(ScenesTest, AHeldSceneWaitsThenReplacesAllButSurvivors) {
  scenes.Load("first", Single);
  Settle();
  const Ref survivor = &World::Get().Create("survivor");
  survivor->persistent = true;

  const auto loading = scenes.Load("second", Single);
  // Set before any frame has run, so the scene gets as far as kReady and waits there, unheard.
  loading->allowActivation = false;
  EXPECT_EQ(Settle(), "");
  EXPECT_EQ(loading->progress, Loading::kReady);
  EXPECT_FALSE(loading->isDone);

  loading->allowActivation = true;
  EXPECT_EQ(Settle(), "first.destroy second.awake second.start ");
  // The reference to the survivor must still hold, although the scene it stood beside was
  // replaced.
  EXPECT_TRUE(loading->isDone && survivor && scenes.IsLoaded("second"));
  EXPECT_FALSE(scenes.IsLoaded("first"));
}

TEST_P(ScenesTest, AnAdditiveSceneComesAndGoesAlone) {
  scenes.Load("first", Single);
  Settle();
  scenes.Load("popup", Additive);
  scenes.Load("popup", Additive);
  EXPECT_EQ(Settle(), "popup.awake popup.start ") << "asking twice must not stack two";
  scenes.Unload("popup");
  EXPECT_EQ(Settle(), "popup.destroy ");

  // Both loads are given up before a frame has run, one by Unload and one by Release, so not even
  // an awake may be heard.
  scenes.Load("popup", Additive);
  scenes.Unload("popup");
  Scenes::Release(scenes.Instantiate("scenes/second"));
  EXPECT_EQ(Settle(), "") << "abandoned loads must never appear";
  EXPECT_FALSE(scenes.IsBusy());
}

TEST_P(ScenesTest, AFailedLoadIsLoggedAndLeavesThePresentScene) {
  scenes.Load("first", Single);
  Settle();
  const auto loading = scenes.Load("absent", Single);
  EXPECT_EQ(Settle(), "");
  // A failed load counts as done but has no root, and the scene that was there stays loaded.
  EXPECT_TRUE(loading->isDone && !loading->root && scenes.IsLoaded("first"));
  EXPECT_TRUE(logged.Error("scenes/absent.yaml is missing"));
}

TEST_P(ScenesTest, APictureReachesOnlyAnOwnerThatIsStillThere) {
  for (const std::string name : {"stays", "goes"}) {
    Probe& probe = World::Get().Create(name).Add<Probe>();
    scenes.LoadPicture(probe, "ui/cell", [&probe](const auto& picture) {
      Probe::Note(probe, picture ? "picture" : "none");
    });
  }
  // The last root is the object named "goes". It is removed before Settle runs a frame, so its
  // callback, which holds a plain reference to the probe, must not be called.
  World::Get().roots().back()->Destroy();
  World::Get().RemoveDestroyed();
  EXPECT_EQ(Settle(), "stays.picture ");
}

}  // namespace
}  // namespace tarnwick
