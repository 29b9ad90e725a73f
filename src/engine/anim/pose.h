#pragma once

#include <optional>

#include "engine/anim/skin.h"
#include "engine/core/enum.h"

namespace tarnwick {

NAMED_ENUM(Hand, open, grip, point);

/// How a body is held at one moment. Angles are degrees clockwise from the parent bone, limbs
/// hanging straight down at 0; lengths are a child's pixels.
struct Pose {
  /// Everything that blends. A limb takes two channels, its upper bone and then its lower.
  enum Channel {
    kTorso,
    kRoll,
    kForward,
    kLift,
    kSquash,
    kShiftX,
    kShiftY,
    kNearLeg,
    kFarLeg = kNearLeg + 2,
    kHead = kFarLeg + 2,
    kNearArm,
    kFarArm = kNearArm + 2,
    kItemX = kFarArm + 2,
    kItemY,
    kItemAngle,
    kChannels
  };
  static int Arm(Side side) { return side == kNear ? kNearArm : kFarArm; }
  static int Leg(Side side) { return side == kNear ? kNearLeg : kFarLeg; }

  /// Changes only what the file gives, so that one pose can be laid over another.
  void Declare(Fields& f);
  float& operator[](int channel) { return values[channel]; }
  float operator[](int channel) const { return values[channel]; }

  /// With the angles that take each hand to what it `touches`, on that body.
  Pose FittedTo(const Physique& physique) const;
  /// Takes the head, the arms and what they hold from `other`.
  void TakeArms(const Pose& other);

  std::array<float, kChannels> values{};
  BySide<Hand> hands{};
  /// Points of the head's picture. Heads are all one size, whereas arms are not.
  BySide<std::optional<Vec2>> touches;
  std::string face;
  /// The skirt lies over the thighs.
  bool lap = false;
  /// The far arm is drawn over the body.
  bool front = false;
  /// The head looks back over the shoulder.
  bool glance = false;
};

/// A pose worked out on one body: for each bone, from its picture's pixels to the puppet's.
struct Skeleton {
  /// The lowest part of the body rests on the floor, at y = 0, before the pose lifts it.
  Skeleton(const Pose& pose, const Physique& physique);

  Affine torso, head;
  BySide<Affine> upperArm, forearm, thigh, shin;
  BySide<Vec2> grip;
};

}  // namespace tarnwick
