#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/draw/picture.h"

namespace tarnwick {

class Fields;

/// A character faces right, so its near limbs are on the left of the picture.
enum Side { kNear, kFar };
template <class T>
using BySide = std::array<T, 2>;

/// Where each bone's pivot sits in its parent, in pixels, y down: an entry of puppets/builds.yaml.
struct Physique {
  void Declare(Fields& f);
  float LegLength() const { return knee.y + heel.y; }

  Vec2 neck;
  BySide<Vec2> shoulder, hip;
  Vec2 elbow, grip, knee, heel, toe;
  float kneeRadius = 0;
};

/// How one character is drawn: an entry of puppets/skins.yaml with all its pictures.
struct Skin {
  static Asset<Skin> Load(const std::string& name);
  /// Throws unless every skin can show the expression that `name` spells.
  static void CheckFace(const Yaml& name);

  /// Null for a skin that has no expressions.
  const Picture* Face(std::string_view name) const;

  Physique physique;
  float scale = 1;
  Asset<Picture> hairBack, head, hairFront, torso, torsoLap, upperArm, thigh, shin;
  /// By `Hand`.
  std::array<Asset<Picture>, 3> forearms;
  std::map<std::string, Asset<Picture>, std::less<>> faces;
};

}  // namespace tarnwick
