/*
 * Draws one frame of a puppet from a skin, a look and a pose. The constructor works the pose out
 * into bones and builds two matrices, one for the body and one for the floor it stands on. The
 * drawing methods then hand pictures to the painter, where the order of calls decides what covers
 * what. Bones, hands and anchors are in the puppet's pixels, with y downwards, until one of those
 * matrices takes them to the object's space.
 */
#include "engine/anim/figure.h"

#include <algorithm>

namespace tarnwick {
namespace {

/// Between the eyes, in the head's picture.
constexpr Vec2 kHeadCentre{8, -62};

}  // namespace

Figure::Figure(Painter& painter, const Skin& skin, const Look& look, const Pose& pose, Color color,
               Vec2 moved, double age)
    : painter_(painter),
      skin_(skin),
      look_(look),
      pose_(pose),
      bones_(pose, skin.physique),
      color_(color),
      age_(age) {
  const Vec2 facing{look.turn ? -1.f : 1.f, 1};
  const Vec2 shift{pose[Pose::kShiftX], pose[Pose::kShiftY]};
  // Leaves out the look's shift and the skin's scale, so things beside the puppet stay put when
  // its body is raised, and keep their own size.
  floor_ = Affine::Of(moved, 0, facing) * Picture::ToUnits();
  body_ = Affine::Of(moved + shift, 0, facing * skin.scale) * Picture::ToUnits();
}

void Figure::DrawShadow(Layer layer) const {
  Rect extent{bones_.torso.origin, bones_.torso.origin};
  for (const Vec2 point : {bones_.head * kHeadCentre, bones_.shin[kNear] * skin_.physique.heel,
                           bones_.shin[kFar] * skin_.physique.toe}) {
    extent = extent.Union({point, point});
  }
  extent = body_.Bounds(extent);
  // Only a downward shift takes the shadow along; a puppet that is raised leaves it on the floor.
  const float floor = floor_.origin.y + std::min(look_.shift.y, 0.f);
  // Two units above the floor give 1 / (1 + 1), so the shadow is half as wide and half as dark.
  const float nearness = 1 / (1 + std::max(extent.min.y - floor, 0.f) / 2);
  const float width = (0.6f * extent.Size().x + 1.05f * skin_.scale) * nearness;
  painter_.Shadow({extent.Centre().x, floor}, width, color_.a * nearness, layer);
}

void Figure::Draw(std::span<const Asset<Picture>> alsoWorn, bool blinking) const {
  Surroundings(false);
  Part(*skin_.hairBack, bones_.head);
  if (!pose_.front) Arm(kFar);
  // Holds for the legs alone; without the return to 0 below, the torso and head would come nearer
  // too.
  painter_.Nearer(look_.legsNearer);
  for (const Side side : {kFar, kNear}) {
    Part(*skin_.thigh, bones_.thigh[side]);
    Part(*skin_.shin, bones_.shin[side]);
  }
  painter_.Nearer(0);
  Part(pose_.lap ? *skin_.torsoLap : *skin_.torso, bones_.torso);
  Part(*skin_.head, bones_.head);
  Face(blinking);
  Part(*skin_.hairFront, bones_.head);
  for (const auto& worn : alsoWorn) Part(*worn, bones_.head);
  for (const auto& worn : look_.wear) Part(*worn, bones_.head);
  if (pose_.front) Arm(kFar);
  Arm(kNear);
  // The second pass over both hands, for what is drawn in front. `Arm` has already drawn the rest,
  // and the test in `Held` keeps either pass from repeating the other.
  Held(kFar, true);
  Held(kNear, true);
  Surroundings(true);
  if (look_.think.picture) Thought();
}

void Figure::Part(const Picture& picture, const Affine& bone) const {
  painter_.Draw(picture, body_ * bone, color_);
}

void Figure::Arm(Side side) const {
  // Under the whole arm: between its two parts it would lay bare the elbow's open joint.
  Held(side, false);
  Part(*skin_.upperArm, bones_.upperArm[side]);
  Part(*skin_.forearms[static_cast<int>(pose_.hands[side])], bones_.forearm[side]);
}

void Figure::Held(Side side, bool front) const {
  const Accessory& held = look_.HeldIn(side);
  if (!held.picture || held.front != front) return;
  // The pose's item channels move only what is in the main hand; the other hand's item keeps a
  // fixed place.
  const bool isMain = side == look_.HoldingSide();
  Affine place = Affine::Of(bones_.grip[side], isMain ? pose_[Pose::kItemAngle] : 0);
  if (held.isIcon) {
    constexpr Vec2 kIconScale{0.85f, 0.85f}, kAboveTheFist{0, -30};
    const Vec2 offset{pose_[Pose::kItemX], pose_[Pose::kItemY]};
    place = place * Affine::Of(isMain ? offset : kAboveTheFist) * held.Placement() *
            Affine::Of({}, 0, kIconScale);
  } else {
    place = place * held.Placement();
  }
  Part(*held.picture, place);
}

void Figure::Face(bool blinking) const {
  const Picture* face = skin_.Face(pose_.face.empty() ? "smile" : std::string_view(pose_.face));
  const Picture* shut = skin_.Face("blink");
  if (!face) return;
  // The shut eyes come with level brows, which would wipe a stronger feeling off the face.
  if (!blinking || !shut || !IsOneOf(pose_.face, "", "smile", "calm", "sly"))
    return Part(*face, bones_.head);

  constexpr float kBelowTheEyes = -31;
  // A blink joins two pictures along one line: the shut eyes above it and the face's own mouth
  // below. Both are cut and placed in the same pixel coordinates, so they meet without a gap.
  Rect eyes = shut->bounds, mouth = face->bounds;
  eyes.max.y = mouth.min.y = kBelowTheEyes;
  painter_.DrawPart(*shut, eyes, eyes, body_ * bones_.head, color_);
  painter_.DrawPart(*face, mouth, mouth, body_ * bones_.head, color_);
}

Affine Figure::PlaceOf(Anchor anchor) const {
  // Feet are the default: under the hip, at floor height.
  Vec2 at{bones_.torso.origin.x, 0};
  if (anchor == Anchor::head) at = bones_.head * kHeadCentre;
  if (anchor == Anchor::body) at = bones_.torso * (skin_.physique.neck / 3);
  if (anchor == Anchor::hand) at = bones_.grip[look_.HoldingSide()];
  // A glance mirrors the head's bone, but only a point is taken from it, so the mirroring is
  // repeated here.
  const float facing = anchor == Anchor::head && pose_.glance ? -1 : 1;
  // `body_` already turns pixels into units. The inverse undoes that on the right, so that callers
  // can add offsets in units.
  return body_ * Affine::Of(at, 0, {facing, 1}) * Picture::ToUnits().Inverse();
}

void Figure::Surroundings(bool front) const {
  for (const Accessory& thing : look_.with) {
    if (thing.front == front) painter_.Draw(*thing.picture, floor_ * thing.Placement(), color_);
  }
  for (const auto& effect : look_.fx) {
    for (const Effect::Stream& stream : effect->streams) {
      if (stream.behind == front) continue;
      // Begun a lifetime early, so that it is in full flow from the first frame.
      stream.Emit(painter_, PlaceOf(stream.on) * Affine::Of(stream.at), Color().Faded(color_.a),
                  age_ + stream.lifetime);
    }
  }
}

void Figure::Thought() const {
  constexpr Vec2 kTail{0.7f, 0.75f}, kCloudCentre{62, -128}, kRoom{124, 112};
  const auto bob = static_cast<float>(0.04 * std::sin(2.5 * age_));
  const Affine bubble =
      PlaceOf(Anchor::head) * Affine::Of(kTail + Vec2{0, bob}) * Picture::ToUnits();
  painter_.Draw(*look_.bubble, bubble, color_);

  const Rect& bounds = look_.think.picture->bounds;
  // The tighter side decides: a picture of 248 by 112 gets min(0.5, 1), so it is halved.
  const float fit = std::min(kRoom.x / bounds.Size().x, kRoom.y / bounds.Size().y);
  // The bubble flips with the head, and this flips its content back so that it is not shown
  // mirrored.
  const float facing = painter_.Mirrors(PlaceOf(Anchor::head)) ? -1 : 1;
  painter_.Draw(*look_.think.picture,
                bubble * Affine::Of(kCloudCentre, 0, {facing, 1}) * look_.think.Placement() *
                    Affine::Of(-bounds.Centre() * fit, 0, {fit, fit}),
                color_);
}

}  // namespace tarnwick
