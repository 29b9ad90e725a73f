/*
 * Follows the girl and the searcher frame by frame and reports what would look wrong on the
 * screen. AfterFrame updates where both are, has the search watched, and judges the ending once,
 * in the first frame in which the level is over. Whereabouts supplies the distinction that the
 * ending rests on: leaving the view on foot is accepted, being absent from it otherwise is not.
 */
#include "tools/audience.h"

#include "engine/draw/sprite.h"
#include "engine/scene/collider.h"
#include "game/characters/family/mama.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

/// A prop or a character, or a piece of furniture that stands beside her.
bool HasSomethingToSearch(const Collider& searcher) {
  constexpr float kReach = 2.5f;
  const Rect body = searcher.Bounds();
  const Object& level = Manager().levelCur->object();
  bool found = false;
  for (const auto& [name, target] : Playthrough::Targets())
    found |= name != "mama" && target->Get<Collider>()->Bounds().Overlaps(body);
  for (const Object* piece : level.children()) {
    const Sprite* sprite = piece->Get<Sprite>();
    if (!sprite || !sprite->IsLive() || sprite->layer != Layer::Object) continue;
    const Rect bounds = DrawnBounds(*piece);
    // Furniture must also begin near her feet. With her lower edge at -3 the bound is -0.5, so a
    // piece starting at -1 counts and one starting at 0 does not, even if it overlaps her.
    found |= bounds.Overlaps(body) && bounds.min.y < body.min.y + kReach;
  }
  return found;
}

}  // namespace

bool Audience::Whereabouts::Follow(Vec2 now) {
  constexpr float kLongestStride = 1;
  const float stride = (now - std::exchange(position, now)).Length();
  const bool wasInSight = std::exchange(inSight, VisibleArea().Contains(now));
  if (inSight == wasInSight) return false;
  // A step of 0.2 out of view is running off. A jump of 1 or more means being placed elsewhere,
  // and no step at all means that the view moved. Coming back into sight clears the mark.
  ranOff = !inSight && stride > 0 && stride < kLongestStride;
  return ranOff;
}

void Audience::AfterFrame() {
  if (ended_) return;
  const EnumActionPlayer action = Girl().currentAction;
  if (std::exchange(girlAction_, action) != action)
    report_.findings.emplace_back("girl", NameOf(action));
  girl_.Follow(Girl().GetPosition().xy());
  WatchSearch();
  ended_ = Manager().IsOver();
  if (ended_) JudgeEnding();
}

void Audience::WatchSearch() {
  constexpr int kFramesToSettle = 15;
  using enum EnumAction;
  const Mama& searcher = Searcher();
  const Vec2 at = searcher.GetPosition().xy();
  searched_ |= Manager().m_stateGame == StateGame::Finding;
  if (std::exchange(searcherAction_, searcher.statusCur) != searcher.statusCur) {
    report_.findings.emplace_back("searcher", NameOf(searcherAction_));
    framesIntoAction_ = 0;
  }
  // Comes after the action is updated, so it keeps what she was doing in the very frame she left.
  if (searcher_.Follow(at)) leftWith_ = searcherAction_;

  // The frame in which an action begins counts as 1, so the look happens once, in its 15th frame.
  // An action cut short before that is not judged.
  if (++framesIntoAction_ != kFramesToSettle || !IsOneOf(searcherAction_, FindStand, FindSit))
    return;
  const std::string what =
      fmt::format("the searcher does {} at [{:.1f}, {:.1f}]", NameOf(searcherAction_), at.x, at.y);
  if (!searcher_.inSight) {
    report_.Warn(what + ", off the screen");
  } else if (!HasSomethingToSearch(*Ref(searcher.object().Get<Collider>()))) {
    report_.Warn(what + ", touching nothing");
  }
}

void Audience::JudgeEnding() {
  const auto fail = [&](const char* who, Vec2 at) {
    report_.Fail(
        fmt::format("it ends with {} off the screen, at [{:.1f}, {:.1f}]", who, at.x, at.y));
  };
  if (!girl_.inSight && !girl_.ranOff) fail("the girl", girl_.position);

  // To walk out is an ending. To walk out and go on with the scene there is not.
  const bool acts = searched_ && searcherAction_ != EnumAction::None;
  // Leaving and keeping the same action passes. Changing to another one out of sight, unless it is
  // None, fails.
  const bool walkedOut = searcher_.ranOff && searcherAction_ == leftWith_;
  if (acts && !searcher_.inSight && !walkedOut) fail("the searcher", searcher_.position);
}

}  // namespace tarnwick
