/*
 * Reads what a puppet wears, holds and plays, and turns it into a pose for a given time. Parsing
 * fills in the defaults that sampling relies on, so a look must be declared, with at least one
 * field given, before it is sampled. Sampling starts from the clip and lays the arms, face, held
 * item and seat over it in turn, later steps overriding earlier ones.
 */
#include "engine/anim/look.h"

#include "engine/content/fields.h"

namespace tarnwick {
namespace {

/// A list of one may be written without its brackets.
std::vector<Yaml> OneOrMore(const Yaml& from) {
  return from.IsList() || from.IsNull() ? from.Items() : std::vector{from};
}

template <class T>
Asset<T> LoadNamed(const Yaml& name, const std::string& folder = "") {
  const std::string address = folder + name.Text();
  try {
    return Assets::Get().Load<T>(address);
  } catch (const ContentError& error) {
    // Raised again on the name's own node, so that the error belongs to the entry that asked for
    // the asset.
    name.Fail(error.what());
  }
}

}  // namespace

void Accessory::Declare(Fields& f) {
  f.Optional(FIELD(picture));
  f.Optional(FIELD(at));
  f.Optional(FIELD(rotation));
  f.Optional(FIELD(scale));
  f.Optional(FIELD(flip));
  f.Optional(FIELD(front));
  // Has to come before the next line, which reads through `picture`.
  if (!picture) f.source().Fail("expected a picture");
  isIcon = picture->address.starts_with("items/");
}

Affine Accessory::Placement() const {
  // Files give y upwards in units, pictures have it downwards in pixels. Turning the axis over
  // also reverses the sense of rotation, hence both minus signs.
  return Affine::Of(Vec2{at.x, -at.y} * Picture::kPixelsPerUnit, -rotation,
                    {flip ? -scale.x : scale.x, scale.y});
}

void Effect::Stream::Declare(Fields& f) {
  Emitter::Declare(f);
  f.Optional(FIELD(on));
  f.Optional(FIELD(at));
  f.Optional(FIELD(behind));
}

Asset<Effect> Effect::Load(const std::string& name) {
  const Yaml effects = Assets::Get().Document("puppets/effects");
  const Yaml* entry = effects.Find(name);
  if (!entry) throw ContentError("there is no effect '" + name + "' in puppets/effects.yaml");
  auto effect = std::make_shared<Effect>();
  for (const Yaml& stream : OneOrMore(*entry)) effect->streams.push_back(Parse<Stream>(stream));
  return effect;
}

bool Look::Declare(Fields& f) {
  Yaml faceName, things, worn, putOnNames, effects;
  // Joined with `|=` and not `||`, which would stop reading at the first field found.
  bool given = f.Optional(FIELD(skin));
  given |= f.Optional(FIELD(clip));
  given |= f.Optional(FIELD(arms));
  given |= f.Optional(FIELD(speed));
  given |= f.Optional("face", faceName);
  given |= f.Optional(FIELD(hold));
  given |= f.Optional(FIELD(other));
  given |= f.Optional(FIELD(think));
  given |= f.Optional("with", things);
  given |= f.Optional("wear", worn);
  given |= f.Optional("put_on", putOnNames);
  given |= f.Optional("fx", effects);
  given |= f.Optional(FIELD(shift));
  given |= f.Optional(FIELD(seat));
  given |= f.Optional("legs_nearer", legsNearer);
  given |= f.Optional(FIELD(turn));
  given |= f.Optional(FIELD(hidden));
  given |= f.Optional(FIELD(shadow));
  if (!given) return false;

  if (speed < 0) f.source().Fail("expected a speed of 0 or more");
  // `Sample` and `HoldingSide` use `clip` without a check.
  if (!clip) clip = Assets::Get().Load<PuppetClip>("idle");
  if (think.picture) bubble = Assets::Get().Load<Picture>("fx/thought");
  if (!faceName.IsNull()) {
    Skin::CheckFace(faceName);
    face = faceName.Text();
  }
  for (const Yaml& thing : OneOrMore(things)) with.push_back(Parse<Accessory>(thing));
  for (const Yaml& name : OneOrMore(worn)) wear.push_back(LoadNamed<Picture>(name, "wear/"));
  for (const Yaml& name : OneOrMore(putOnNames)) putOn.push_back(LoadNamed<Picture>(name, "wear/"));
  for (const Yaml& name : OneOrMore(effects)) fx.push_back(LoadNamed<Effect>(name));
  return true;
}

Pose Look::Sample(double time, const Skin& wearing) const {
  Pose pose = clip->Sample(time * speed, wearing.physique);
  if (arms) pose.TakeArms(arms->Sample(time * speed, wearing.physique));
  if (!face.empty()) pose.face = face;

  if (const auto& steady = (arms ? arms : clip)->holding; steady && hold.picture) {
    constexpr float kSwingKept = 0.15f;
    const int arm = Pose::Arm(HoldingSide());
    // With a steady angle of 20 and a clip at 60, the arm is held at 20 + 0.15 * 40 = 26. The
    // elbow does not swing at all.
    pose[arm] = Lerp(steady->x, pose[arm], kSwingKept);
    pose[arm + 1] = steady->y;
  }
  for (const Side side : {kNear, kFar}) {
    // After `TakeArms`, which replaces the hands.
    if (HeldIn(side).picture) pose.hands[side] = Hand::grip;
  }

  pose[Pose::kShiftX] = shift.x;
  pose[Pose::kShiftY] = shift.y;
  if (seat) {
    constexpr float kHipAboveSeat = 20;
    // The skeleton ignores the shift channels, so this is the hip's height above the floor in
    // unscaled pixels. A hip at 50 is lowered by 30 of them, to end 20 above the seat.
    const float hip = -Skeleton(pose, wearing.physique).torso.origin.y;
    pose[Pose::kShiftY] += *seat + (kHipAboveSeat - hip) * wearing.scale / Picture::kPixelsPerUnit;
  }
  return pose;
}

}  // namespace tarnwick
