/*
 * Builds a contact sheet of a route while it is played. `BeforeMove` and `AfterFrame` share the
 * pending move and the time of the last change, and `Take` clears both once a picture is made.
 * `Finish` comes last and tiles the frames, thinning out those that show neither a move nor the
 * end.
 */
#include "tools/film.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "game/characters/family/mama.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

constexpr int kColumns = 5, kFrameWidth = 400;
constexpr size_t kMostFrames = 15;
/// The heights between the buttons and the bar.
constexpr float kRoomTop = 7, kRoomBottom = -5.6f;

std::string Actions() {
  std::string girl = "girl " + NameOf(Girl().currentAction);
  if (Searcher().statusCur == EnumAction::None) return girl;
  return girl + ", mama " + Searcher().StateName();
}

}  // namespace

void Film::BeforeMove(const Move& move) {
  if (!move_.empty()) Take(move_);
  move_ = move.Text();
  // Set after `Take`, which resets it; the other way round this move would lose its countdown.
  changedAt_ = Clock::Get().time;
}

void Film::AfterFrame() {
  if (ended_) return;
  if (const auto result = Playthrough::Result()) {
    ended_ = true;
    return Take(
        fmt::format("{} {} {}", move_, NameOf(*result), NameOf(Manager().GetIdSpriteResult())));
  }
  const double now = Clock::Get().time;
  // A change of action restarts the wait, so the picture comes only after 0.6 s, or 1.2 s for a
  // walk in, without another.
  if (const std::string actions = Actions(); actions != actions_) {
    actions_ = actions;
    changedAt_ = now;
  }
  // A walk starts off the screen.
  const double delay = Searcher().statusCur == EnumAction::MoveFront ? 1.2 : 0.6;
  if (changedAt_ && now - *changedAt_ >= delay) Take(move_);
}

void Film::Take(const std::string& title) {
  const Rect visible = VisibleArea();
  const Rect room{{visible.min.x, kRoomBottom}, {visible.max.x, kRoomTop}};
  const double now = Clock::Get().time, start = frames_.empty() ? now : frames_.front().time;
  frames_.push_back({Captioned(renderer_.Capture(RoomShot(room, kFrameWidth)),
                               {fmt::format("{:.1f} s  {}", now - start, title), Actions()}),
                     now, !title.empty()});
  move_.clear();
  changedAt_.reset();
}

Bitmap Film::Finish() {
  if (!ended_) Take(move_ + " (stopped here)");
  std::vector<Bitmap> pictures;
  // With 18 frames the surplus is 3, and the first three that are not essential are dropped.
  // Essential ones stay, even if the sheet then holds more than 15.
  size_t surplus = frames_.size() - std::min(frames_.size(), kMostFrames);
  for (const Frame& frame : frames_) {
    // The early ones go first: the ending is what there is to judge.
    if (surplus > 0 && !frame.essential) {
      --surplus;
    } else {
      pictures.push_back(frame.picture);
    }
  }
  return Tiled(pictures, kColumns);
}

}  // namespace tarnwick
