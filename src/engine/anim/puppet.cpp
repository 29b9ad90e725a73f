#include "engine/anim/puppet.h"

#include <algorithm>

#include "engine/anim/clip.h"
#include "engine/anim/figure.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/draw/camera.h"

namespace tarnwick {
namespace {

constexpr double kBlendSeconds = 0.15;

float Smooth(float t) { return t * t * (3 - 2 * t); }

void Breathe(Pose& pose, double time) {
  constexpr double kRadiansPerSecond = 2.2;
  const auto breath = static_cast<float>(std::sin(time * kRadiansPerSecond));
  const auto lagging = static_cast<float>(std::sin(time * kRadiansPerSecond - 0.8));
  pose[Pose::kSquash] -= 0.7f * breath;
  pose[Pose::kHead] -= 0.8f * lagging;
  pose[Pose::kNearArm] += 1.5f * lagging;
  pose[Pose::kFarArm] -= 1.5f * lagging;
}

bool IsBlinking(double time) {
  constexpr double kInterval = 3.7, kShut = 0.11;
  return std::fmod(time, kInterval) < kShut;
}

/// The game puts characters on their spots at once; the drawing catches up with a quick hop.
class Hop {
 public:
  /// Returns where the drawing is, in the world, given that its object is at `position`.
  Vec2 Follow(Vec2 position, bool isWatched) {
    constexpr float kSmallestJump = 0.5f, kFastestRun = 20, kSeconds = 0.18f, kHeight = 0.35f;
    const Clock& clock = Clock::Get();
    if (!isWatched) {
      startedAt_ = -1;
    } else if ((position - position_).Length() >
               std::max(kSmallestJump, kFastestRun * clock.delta)) {
      startedAt_ = kScreen.Contains(Camera::WorldToScreen() * drawnAt_) ? clock.realTime : -1;
      lag_ = drawnAt_ - position;
    }
    drawnAt_ = position_ = position;
    if (const auto t = static_cast<float>(clock.realTime - startedAt_) / kSeconds; t < 1)
      drawnAt_ = position + lag_ * (1 - Smooth(t)) + Vec2{0, 4 * kHeight * t * (1 - t)};
    return drawnAt_;
  }

 private:
  Vec2 position_, drawnAt_, lag_;
  double startedAt_ = -1;
};

}  // namespace

struct Puppet::Motion {
  int64_t drawnIn = -2;
  Pose drawn;
  std::optional<Pose> blendFrom;
  Hop hop;
};

REGISTER(Puppet);

Puppet::Puppet() : motion_(std::make_unique<Motion>()) {}
Puppet::~Puppet() = default;

void Puppet::Prefetch(const Yaml&) {
  PuppetClip::ReadAhead();
  for (const char* file : {"puppets/skins", "puppets/builds", "puppets/effects"}) {
    Assets::Get().Document(file);
  }
}

void Puppet::Declare(Fields& f) {
  auto look = std::make_shared<Look>();
  look->Declare(f);
  if (!look->skin) f.source().Fail("expected the name of a skin");
  worn_ = look->wear;
  worn_.insert(worn_.end(), look->putOn.begin(), look->putOn.end());
  look_ = own_ = std::move(look);
  Dress();
  Drawing::Declare(f);
}

void Puppet::OnEnable() {
  shownAt_ = clipStartedAt_ = TimeOn(layer);
  *motion_ = {};
}

void Puppet::Show(Asset<Look> look) {
  // A walk keeps its step when only the face or the load changes.
  const bool carriesOn = look_ && look->clip == look_->clip && look->clip->repeat == 0u &&
                         look->arms == look_->arms && look->speed == look_->speed;
  for (const Asset<Picture>& thing : look->putOn) {
    if (std::ranges::count(worn_, thing) == 0) worn_.push_back(thing);
  }
  look_ = std::move(look);
  Dress();
  shownAt_ = TimeOn(layer);
  if (!carriesOn) clipStartedAt_ = shownAt_;
  motion_->blendFrom.reset();
  if (motion_->drawnIn == Clock::Get().frame - 1) motion_->blendFrom = motion_->drawn;
}

void Puppet::Dress() {
  // What it always wears goes under what this look wears, and never twice.
  alsoWorn_.clear();
  for (const Asset<Picture>& thing : worn_) {
    if (std::ranges::count(look_->wear, thing) == 0) alsoWorn_.push_back(thing);
  }
}

const Skin& Puppet::skin() const { return *(look_->skin ? look_ : own_)->skin; }

void Puppet::Draw(Painter& painter) const {
  if (!own_ || look_->hidden) return;
  const Skin& skin = this->skin();
  const double now = TimeOn(layer), age = now - shownAt_;

  Pose pose = look_->Sample(now - clipStartedAt_, skin);
  if (motion_->blendFrom && age < kBlendSeconds) {
    const float t = Smooth(static_cast<float>(age / kBlendSeconds));
    Pose from = *motion_->blendFrom;
    // Out of a somersault, by the shorter way round.
    from[Pose::kRoll] =
        pose[Pose::kRoll] + std::remainder(from[Pose::kRoll] - pose[Pose::kRoll], 360.f);
    for (int c = 0; c < Pose::kChannels; ++c) pose[c] = Lerp(from[c], pose[c], t);
  }
  motion_->drawn = pose;

  // Each to its own rhythm, or a crowd would blink as one.
  const double ownTime =
      now + static_cast<double>(std::hash<std::string>()(object().name) % 97) / 7;
  if (!skin.faces.empty()) Breathe(pose, ownTime);

  const int64_t frame = Clock::Get().frame;
  const bool isWatched = layer != Layer::Canvas && motion_->drawnIn >= frame - 1;
  motion_->drawnIn = frame;
  const Affine& toWorld = painter.matrix();
  const Vec2 lag = motion_->hop.Follow(toWorld.origin, isWatched) - toWorld.origin;

  const Figure figure(painter, skin, *look_, pose, color, toWorld.Inverse().Direction(lag), age);
  if (look_->shadow) figure.DrawShadow(layer == Layer::Canvas ? layer : Layer::Floor);
  painter.SortAs(layer, order);
  // A blink is left out of a lone picture, where it would look like sleep.
  figure.Draw(alsoWorn_, (isWatched || layer == Layer::Canvas) && IsBlinking(ownTime));
}

}  // namespace tarnwick
