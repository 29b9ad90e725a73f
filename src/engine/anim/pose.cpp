/*
 * Poses are read from files as channels of angles and offsets, then worked out on a particular
 * body. Fitting replaces the arm angles with ones that bring a hand to a point on the head, and
 * the skeleton chains all the angles into a matrix for each bone. Lengths here are pixels with y
 * downwards, so a greater y is lower.
 */
#include "engine/anim/pose.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace tarnwick {
namespace {

constexpr float kDegrees = 180 / kPi;

/// Written `[upper, lower]`, or for an arm `[upper, lower, hand]`.
struct Limb {
  void Declare(Fields& f) {
    f.Required(FIELD(upper));
    f.Required(FIELD(lower));
    if (hand) f.Optional("hand", *hand);
  }

  // References into the pose being read, so declaring a limb writes straight to its channels and
  // leaves alone what the file does not give.
  float &upper, &lower;
  Hand* hand = nullptr;
};

struct Item {
  void Declare(Fields& f) {
    f.Optional("x", pose[Pose::kItemX]);
    f.Optional("y", pose[Pose::kItemY]);
    f.Optional("angle", pose[Pose::kItemAngle]);
  }

  Pose& pose;
};

/// The angle between sides `a` and `b` of a triangle, or the nearest if they cannot meet.
float Corner(float a, float b, float opposite) {
  // The law of cosines: sides 3 and 4 opposite 5 give 0, so 90 degrees. Opposite 8 it gives about
  // -1.6, which `acos` would turn into NaN without the clamp.
  const float cosine = (a * a + b * b - opposite * opposite) / (2 * a * b);
  return std::acos(std::clamp(cosine, -1.f, 1.f)) * kDegrees;
}

/// How far below the hip the body reaches.
float Depth(const Skeleton& bones, const Physique& physique) {
  constexpr Vec2 kSkullCentre{6, -66};
  constexpr float kSkullRadius = 64;
  const float seatRadius = 1.5f * physique.kneeRadius;
  // The skull counts as a circle, so a puppet upside down rests on its head. The seat's radius is
  // the least depth, for legs drawn up above the hip.
  float depth = std::max(seatRadius, (bones.head * kSkullCentre).y + kSkullRadius);
  for (const Affine& shin : bones.shin) {
    depth = std::max({depth, shin.origin.y + physique.kneeRadius, (shin * physique.heel).y,
                      (shin * physique.toe).y});
  }
  return depth;
}

}  // namespace

void Pose::Declare(Fields& f) {
  f.Optional("torso", values[kTorso]);
  f.Optional("head", values[kHead]);
  f.Optional("roll", values[kRoll]);
  f.Optional("forward", values[kForward]);
  f.Optional("lift", values[kLift]);
  f.Optional("squash", values[kSquash]);
  for (const Side side : {kNear, kFar}) {
    const std::string name = side == kNear ? "near" : "far";
    Limb arm{values[Arm(side)], values[Arm(side) + 1], &hands[side]};
    Limb leg{values[Leg(side)], values[Leg(side) + 1]};
    // Angles given here cancel a touch from the pose beneath. A touch in the same file is read
    // afterwards and wins.
    if (f.Optional(name, arm)) touches[side].reset();
    f.Optional(name + "_touch", touches[side]);
    f.Optional(name + "_hand", hands[side]);
    f.Optional(name + "_leg", leg);
  }
  Item item{*this};
  f.Optional(FIELD(item));
  if (Yaml name; f.Optional("face", name)) {
    Skin::CheckFace(name);
    face = name.Text();
  }
  f.Optional(FIELD(lap));
  f.Optional(FIELD(front));
  f.Optional(FIELD(glance));
}

Pose Pose::FittedTo(const Physique& physique) const {
  Pose fitted = *this;
  for (const Side side : {kNear, kFar}) {
    if (!touches[side]) continue;
    // In the torso's space, where the shoulders are too, so the torso's own angle does not matter.
    const Vec2 target = Affine::Of(physique.neck, values[kHead]) * *touches[side];
    const Vec2 way = target - physique.shoulder[side];
    const float upper = physique.elbow.y, lower = physique.grip.y;
    const float distance = std::max(way.Length(), 1.f);
    // The elbow swings out to the back for the back of the head, and forward for all else.
    const float out = touches[side]->x < -30 ? 1 : -1;
    float aim = std::atan2(-way.x, way.y) * kDegrees;
    // Keeps the aim on the elbow's side of 0: with `out` at -1, an aim of 90 becomes -270.
    if (aim * out < 0) aim += 360 * out;
    // If both bones and the distance are equal, each corner is 60. An aim of -135 with `out` at -1
    // then gives -75 for the upper arm and -120 for the forearm.
    fitted[Arm(side)] = aim - out * Corner(upper, distance, lower);
    fitted[Arm(side) + 1] = out * (180 - Corner(upper, lower, distance));
  }
  return fitted;
}

void Pose::TakeArms(const Pose& other) {
  // Relies on the order of `Channel`: the head, the arms and the item come last, after all that
  // the legs and body use.
  std::copy(other.values.begin() + kHead, other.values.end(), values.begin() + kHead);
  hands = other.hands;
  front = other.front;
  glance = other.glance;
  if (!other.face.empty()) face = other.face;
}

Skeleton::Skeleton(const Pose& pose, const Physique& physique) {
  const Affine pelvis = Affine::Of({}, pose[Pose::kRoll]);
  torso = pelvis * Affine::Of({}, pose[Pose::kTorso]);
  head = torso * Affine::Of(physique.neck, pose[Pose::kHead], {pose.glance ? -1.f : 1.f, 1});
  for (const Side side : {kNear, kFar}) {
    upperArm[side] = torso * Affine::Of(physique.shoulder[side], pose[Pose::Arm(side)]);
    forearm[side] = upperArm[side] * Affine::Of(physique.elbow, pose[Pose::Arm(side) + 1]);
    thigh[side] = pelvis * Affine::Of(physique.hip[side], pose[Pose::Leg(side)]);
    shin[side] = thigh[side] * Affine::Of(physique.knee, pose[Pose::Leg(side) + 1]);
  }

  constexpr float kChildLeg = 120;
  const Vec2 moved =
      Vec2{pose[Pose::kForward], -pose[Pose::kLift]} * physique.LegLength() / kChildLeg;
  const float squash = pose[Pose::kSquash] / 100;
  // Read from the right: the lowest point is brought to y = 0, then squashed about the floor so
  // that the feet stay on it, then moved. `Depth` needs the bones as they are before the lines
  // below move them.
  const Affine placed =
      Affine::Of(moved, 0, {1 + squash, 1 - squash}) * Affine::Of({0, -Depth(*this, physique)});
  torso = placed * torso;
  head = placed * head;
  for (const Side side : {kNear, kFar}) {
    for (auto* bone : {&upperArm, &forearm, &thigh, &shin}) (*bone)[side] = placed * (*bone)[side];
    // Taken from the forearm already placed, so it must not be placed again.
    grip[side] = forearm[side] * physique.grip;
  }
}

}  // namespace tarnwick
