#pragma once

#include <vector>

#include "engine/anim/clip.h"
#include "engine/draw/emitter.h"

namespace tarnwick {

/// A picture in a hand or beside a puppet, placed as an object would be.
struct Accessory {
  void Declare(Fields& f);
  /// From the picture's pixels to the puppet's.
  Affine Placement() const;

  Asset<Picture> picture;
  Vec2 at;
  float rotation = 0;
  Vec2 scale{1, 1};
  bool flip = false;
  /// Drawn over the whole puppet.
  bool front = false;
  /// An inventory icon has its pivot in the middle, not at a grip.
  bool isIcon = false;
};

NAMED_ENUM(Anchor, head, body, hand, feet);

/// An entry of puppets/effects.yaml.
struct Effect {
  struct Stream : Emitter {
    void Declare(Fields& f);

    Anchor on = Anchor::head;
    /// From the anchor, in units.
    Vec2 at;
    bool behind = false;
  };

  static Asset<Effect> Load(const std::string& name);

  std::vector<Stream> streams;
};

/// Everything a puppet shows in one state. docs/drawing.md describes the fields.
struct Look {
  /// Returns whether the file gave any of them.
  bool Declare(Fields& f);
  /// Before breathing and blending.
  Pose Sample(double time, const Skin& skin) const;
  /// The side of the hand that has `hold`.
  Side HoldingSide() const { return (arms ? arms : clip)->hand; }
  const Accessory& HeldIn(Side side) const { return side == HoldingSide() ? hold : other; }

  Asset<Skin> skin;
  Asset<PuppetClip> clip, arms;
  float speed = 1;
  std::string face;
  Accessory hold, other, think;
  std::vector<Accessory> with;
  std::vector<Asset<Picture>> wear;
  /// Worn from this look on, in every look that follows, as if the `Puppet` itself wore them.
  std::vector<Asset<Picture>> putOn;
  std::vector<Asset<Effect>> fx;
  Asset<Picture> bubble;
  Vec2 shift;
  std::optional<float> seat;
  /// How much nearer than the rest the legs are drawn, in depth: a rider's hang down over the one
  /// who carries him, though he sits behind her head.
  float legsNearer = 0;
  bool turn = false, hidden = false, shadow = true;
};

}  // namespace tarnwick
