#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/collider.h"

namespace tarnwick {

struct Look;

/// A place at a moment, relative to where the object rests.
struct Keyframe {
  void Declare(Fields& f);

  float time = 0;
  Vec2 at;
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

/// What a state does to one object.
struct Track {
  void Declare(Fields& f);
  Keyframe Sample(float time) const;

  Asset<Picture> sprite;
  /// Shown in turn, `fps` a second, instead of `sprite`.
  std::vector<Asset<Picture>> frames;
  float fps = 6;
  std::vector<Keyframe> keys;
  std::optional<Collider::Box> collider;
  /// For a `Puppet`. Its fields are written among the track's own.
  Asset<Look> look;
};

struct AnimatorState {
  void Declare(Fields& f);

  std::string name;
  /// The parameter values that lead here.
  std::vector<std::pair<std::string, int>> when;
  std::string stateClass;
  Track own;
  /// Tracks for children, by path.
  std::vector<std::pair<std::string, Track>> parts;
  /// Children to show. One that any state lists is hidden in the states that do not.
  std::vector<std::string> show;
  /// Methods to call, and how many seconds into the state.
  std::vector<std::pair<std::string, float>> events;
  /// Keys and frames start again at their end, instead of holding it.
  bool loop = true;
  /// The state that follows by itself after `length` seconds.
  std::string next;
  float length = 0;
};

/// A file under animators/: states by name, the first being the one to start in.
struct AnimatorController {
  static Asset<AnimatorController> Load(const std::string& address);

  const AnimatorState* Find(std::string_view name) const;
  /// Whether there is a state of that name with a `when`, so that the game can ask for it.
  bool CanAskFor(std::string_view name) const;
  const AnimatorState* Find(std::string_view parameter, int value) const;

  std::vector<AnimatorState> states;
  /// As it was loaded, "props/drum".
  std::string address;
};

}  // namespace tarnwick
