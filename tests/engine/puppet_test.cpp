/*
 * Tests how puppets and particles are drawn, judged mostly by the strokes that the painter
 * returns. The tests spawn content from YAML, let frames pass with or without painting, then look
 * pictures up by address to compare their place, number or order. Whether the frames are painted
 * matters in itself, because a puppet that is watched behaves differently from one that is not.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/look.h"
#include "engine/content/files_used.h"
#include "engine/draw/painter.h"
#include "engine/draw/particles.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

class PuppetTest : public EngineTest {
 protected:
  // Hands the engine a paint callback for each frame. The tests use it where a puppet has to be
  // watched, and plain Frames where it must not be.
  void DrawFrames(int count) {
    for (int i = 0; i < count; ++i)
      engine.Frame(Engine::kFrameSeconds, [&] { painter.PaintWorld(); });
  }
  /// Where on the screen a picture has its pivot, if it is drawn.
  std::optional<Vec2> Drawn(std::string_view address) {
    // Paints the world afresh to get its strokes. If several puppets use the same picture, the one
    // painted first gives the answer.
    for (const Stroke& stroke : painter.PaintWorld()) {
      if (stroke.picture && stroke.picture->address == address) return stroke.toScreen.origin;
    }
    return std::nullopt;
  }

  Painter painter;
};

TEST_F(PuppetTest, EverySkinAndEffectLoadsAndEveryClipMovesWithoutAJump) {
  Assets& assets = Assets::Get();
  const Yaml skins = assets.Document("puppets/skins"), effects = assets.Document("puppets/effects");
  // The results are dropped, since loading is itself the check.
  for (const auto& [name, entry] : skins.Entries()) assets.Load<Skin>(name.Text());
  for (const auto& [name, entry] : effects.Entries()) assets.Load<Effect>(name.Text());

  for (const char* skin : {"girl", "mother", "baby"}) {
    const Physique physique = assets.Load<Skin>(skin)->physique;
    for (const std::string& name : PuppetClip::Names()) {
      const auto clip = assets.Load<PuppetClip>(name);
      // The first round of the loop samples time 0 again, so it compares a pose with its equal and
      // cannot fail.
      Pose before = clip->Sample(0, physique);
      // Steps of 0.005 run up to 0.1 past the last key, so a jump at the end of the clip is caught
      // too. A clip needs at least one key here, because back() on an empty list is undefined.
      for (double time = 0; time < clip->keys.back().time + 0.1; time += 0.005) {
        const Pose pose = clip->Sample(time, physique);
        // Neighbouring samples may differ by less than 15 in any channel, in either direction.
        for (int c = 0; c < Pose::kChannels; ++c)
          ASSERT_LT(std::abs(pose[c] - before[c]), 15) << skin << " " << name << " at " << time;
        before = pose;
      }
    }
  }
}

TEST_F(PuppetTest, ReadingAheadParsesTheClipsUntilALibraryHoldsThem) {
  FilesUsed files;
  // Counts anew from files.paths at each call, so clearing that list restarts the count.
  const auto clipsRead = [&] {
    return std::ranges::count_if(files.paths, [](const std::string& path) {
      return path.find("/puppets/clips/") != std::string::npos;
    });
  };
  Assets::Get().Provide("prefabs/cast", "children: {girl: {Puppet: girl}}");
  Prefetch("prefabs/cast");
  EXPECT_GT(clipsRead(), 0);

  // The spawned puppet gets a library made, which by now has to hold what it needs from the clips.
  // The release then drops the loaded assets that nothing uses, and still the second prefetch must
  // not turn to the clip files.
  Spawn("Puppet: girl");
  Assets::Get().ReleaseAllUnused();
  // Forgets the reads of the first prefetch and of the spawn, so that the last count covers the
  // second prefetch alone.
  files.paths.clear();
  Prefetch("prefabs/cast");
  EXPECT_EQ(clipsRead(), 0) << "the library has all it needs of them";
}

TEST_F(PuppetTest, ABadNameIsReportedWithItsLine) {
  for (const std::string field :
       {"clip", "arms", "face", "hold", "wear", "put_on", "fx", "think", "with"}) {
    try {
      // The bad field stands on the third line, below Puppet and skin, which is why the message
      // has to begin with spawned.yaml:3.
      Spawn("Puppet:\n  skin: girl\n  " + field + ": nonsense");
      // Reached only if Spawn took the bad name without an exception.
      ADD_FAILURE() << field;
    } catch (const ContentError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("spawned.yaml:3")) << error.what();
    }
  }
}

TEST_F(PuppetTest, AChangeOfStateBlendsOnlyWhenItIsWatched) {
  Assets::Get().Provide("animators/posing",
                        "{Up: {when: {Pose: 2}, clip: stand},"
                        " Down: {when: {Pose: 1}, clip: sit_floor, hold: items/Test}}");
  Animator& animator = *Spawn("{Puppet: girl, Animator: posing}").Get<Animator>();
  // Settles the standing pose before its head height is taken as the reference.
  DrawFrames(2);
  const float standing = Drawn("skins/girl/head")->y;

  animator.SetInteger("Pose", 1);
  // Two painted frames into the change the head may be at most 15 from where it stood. After ten
  // more it has to be over 80 further along, so the change was gradual.
  DrawFrames(2);
  EXPECT_NEAR(Drawn("skins/girl/head")->y, standing, 15);
  DrawFrames(10);
  EXPECT_GT(Drawn("skins/girl/head")->y, standing + 80);
  EXPECT_TRUE(Drawn("items/Test"));

  // These frames pass without the paint callback, so the puppet counts as unwatched. The change
  // back must then be complete after a single frame, with the head within 5 of its old height and
  // the held item gone.
  Frames(2);
  animator.SetInteger("Pose", 2);
  Frames(1);
  EXPECT_NEAR(Drawn("skins/girl/head")->y, standing, 5);
  EXPECT_FALSE(Drawn("items/Test"));
}

TEST_F(PuppetTest, WhatALookPutsOnStaysOnOnceInTheLooksThatFollow) {
  Assets::Get().Provide("animators/dressing",
                        "{Plain: {when: {Pose: 1}, clip: stand},"
                        " Masked: {when: {Pose: 2}, clip: worried, put_on: respirator},"
                        " Cheering: {when: {Pose: 3}, clip: cheer},"
                        " Still: {when: {Pose: 4}, clip: stand, wear: [respirator, halo]}}");
  // Counts strokes in the whole world, not on one puppet, so a picture put on twice or worn by the
  // wrong puppet shows up as a higher number.
  const auto worn = [&](std::string_view address) {
    return std::ranges::count_if(painter.PaintWorld(), [&](const Stroke& stroke) {
      return stroke.picture && stroke.picture->address == address;
    });
  };
  Animator& animator =
      *Spawn("{Puppet: {skin: girl, wear: bump}, Animator: dressing}").Get<Animator>();
  // A bystander with the same animator stays in pose 1. Were a look to leak from one puppet to the
  // other, the counts below would rise.
  Spawn("{at: [3, 0], Puppet: girl, Animator: dressing}").Get<Animator>()->SetInteger("Pose", 1);
  // Pose 1 comes first and last on purpose: it shows no respirator before Masked has been entered,
  // and keeps it afterwards. Still lists the respirator under wear as well, yet the count must
  // stay 1. The halo is merely worn there, so it goes when that look ends.
  for (const auto& [pose, respirators] :
       std::initializer_list<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 1}, {4, 1}, {1, 1}}) {
    SCOPED_TRACE(pose);
    animator.SetInteger("Pose", pose);
    Frames(1);
    EXPECT_EQ(worn("wear/respirator"), respirators);
    EXPECT_EQ(worn("wear/bump"), 1);
    EXPECT_EQ(worn("wear/halo"), pose == 4 ? 1 : 0);
  }
}

TEST_F(PuppetTest, OnlyARidersLegsAreDrawnOverTheOneWhoCarriesHim) {
  Spawn(
      "{Puppet: {skin: mother, layer: Player}, children: {rider: {at: [-0.4, 1.5], z: 0.01,"
      " Puppet: {skin: girl, layer: Player, clip: ride_shoulders, legs_nearer: 0.02}}}}");
  // Addresses in the order of painting: a higher index is drawn over a lower one.
  std::vector<std::string> order;
  for (const Stroke& stroke : painter.PaintWorld()) {
    if (stroke.picture) order.push_back(stroke.picture->address);
  }
  // A picture that was not drawn gives the size of the list, not an error.
  const auto first = [&](std::string_view address) {
    return std::ranges::find(order, address) - order.begin();
  };
  const auto isCarrier = [](const std::string& address) {
    return address.starts_with("skins/mother/");
  };
  const auto carrierStarts = std::ranges::find_if(order, isCarrier) - order.begin();
  // Searches from the back for the index just past the carrier's last stroke. With 10 strokes and
  // the last of hers at index 6, the reverse search stops 3 steps in, and 10 - 3 gives 7.
  const auto carrierEnds = order.rend() - std::find_if(order.rbegin(), order.rend(), isCarrier);

  for (const char* part : {"skins/girl/torso_lap", "skins/girl/head"})
    EXPECT_LT(first(part), carrierStarts) << part;
  for (const char* part : {"skins/girl/thigh", "skins/girl/shin"}) {
    // A leg that is missing altogether would pass this check with the size of the list, so the
    // next line rules that out.
    EXPECT_GE(first(part), carrierEnds) << part;
    EXPECT_LT(first(part), std::ssize(order)) << part;
  }
}

TEST_F(PuppetTest, HopsAfterItsObjectButNotFromOffScreen) {
  Object& girl = Spawn("{at: [-20, 0], Puppet: girl}");
  DrawFrames(2);
  // She was off screen until now, so a single frame has to put her in the middle, at 540, with no
  // hop on the way.
  girl.localPosition.x = 0;
  DrawFrames(1);
  EXPECT_NEAR(Drawn("skins/girl/torso")->x, 540, 1);

  girl.localPosition.x = 3;
  // Three units to the right are 320 pixels, from 540 to 860. After five frames she has to be
  // between 580 and 820, so she has set off but not arrived. Eight more frames bring her there.
  DrawFrames(5);
  EXPECT_NEAR(Drawn("skins/girl/torso")->x, 700, 120);
  DrawFrames(8);
  EXPECT_NEAR(Drawn("skins/girl/torso")->x, 860, 1);
}

TEST_F(PuppetTest, ParticlesLiveOutTheirLivesAfterEmissionEnds) {
  Particles& puff = *Spawn("prefab: fx/smoke_puff").Get<Particles>();
  Particles& fire = *Spawn("prefab: fx/fire").Get<Particles>();
  Pass(2);
  EXPECT_FALSE(puff.IsPlaying() || Drawn("fx/puff"));

  // Starts the one and stops the other. Both must still be playing 0.3 later: the puff because it
  // has just begun, the fire because its last particles are still alive. One second after that
  // nothing at all may be painted.
  puff.Play();
  fire.Stop();
  Pass(0.3);
  EXPECT_TRUE(puff.IsPlaying() && Drawn("fx/puff"));
  EXPECT_TRUE(fire.IsPlaying() && Drawn("fx/flame"));
  Pass(1);
  EXPECT_FALSE(puff.IsPlaying() || fire.IsPlaying());
  EXPECT_TRUE(painter.PaintWorld().empty());
}

}  // namespace
}  // namespace tarnwick
