#pragma once

#include <vector>

#include "engine/anim/pose.h"

namespace tarnwick {

/// A movement that any puppet can play, from one of the files under puppets/clips/.
struct PuppetClip {
  struct Key {
    float time = 0;
    Pose pose;
  };

  static Asset<PuppetClip> Load(const std::string& name);
  /// Of every clip there is, sorted.
  static std::vector<std::string> Names();
  /// Parses the clips' files ahead of the first `Load`. Safe on any thread.
  static void ReadAhead();

  Pose Sample(double time, const Physique& physique) const;

  /// In a loop, the last repeats the key that it goes back to.
  std::vector<Key> keys;
  /// The key that the loop goes back to. A clip with none holds its last key.
  std::optional<size_t> repeat;
  /// The hand that takes what the puppet holds.
  Side hand = kFar;
  /// The angles that arm keeps instead of swinging, while there is something in it.
  std::optional<Vec2> holding;
};

}  // namespace tarnwick
