/*
 * Flagging is posted once the flag is both unfurled by FanTurnRight and hauled by a tap, in either
 * order. From HalfMast, breeze then tap goes through Full to FullLow; tap then breeze goes through
 * HalfMastLow. A tap in FullLow hauls the flag back to posStart and returns to Full, so one more
 * tap posts the event again.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(FlagPopeState, None, HalfMast, Full, FullLow, HalfMastLow);

/// A flagpole. A breeze unfurls the flag and a tap hauls it along the pole.
class FlagPope : public WithState<FlagPopeState, ObjectToClick> {
  using enum FlagPopeState;

 public:
  FlagPope() {
    looks = {{HalfMast, "Limp"}, {HalfMastLow, "Limp"}, {Full, "Flying"}, {FullLow, "Flying"}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objFlag));
    Needed(f, FIELD(posStart));
    Needed(f, FIELD(posEnd));
    f.Optional(FIELD(objBicycleHandleBar));
  }

  void Start() override {
    Super::Start();
    Listen(EventID::FanTurnRight, [this] {
      if (Is(HalfMastLow)) return Fly();
      if (Is(HalfMast)) Become(Full);
    });
  }

  void ChangeAnim() override {
    // Fly does not move the flag itself; the haul to posEnd comes from entering FullLow.
    if (Is(FullLow)) HaulTo(*posEnd);
    Super::ChangeAnim();
  }

  void ClickAction() override {
    Super::ClickAction();
    if (Is(FullLow)) {
      HaulTo(*posStart).Then([this] { SetShown(objBicycleHandleBar, true); });
      return Become(Full);
    }
    if (Is(Full)) return Fly();
    HaulTo(*posEnd);
    if (Is(HalfMast)) Become(HalfMastLow);
  }

  /// Unfurled and hauled both: now everybody is looking at it.
  void Fly() {
    Become(FullLow);
    PostEvent(EventID::Flagging);
  }

  Tween& HaulTo(const Object& mark) {
    // Only the height is taken from the mark: a flag at x 2, y 5 with a mark at x 9, y 1 goes to x
    // 2, y 1.
    Vec3 to = objFlag->Position();
    to.y = mark.Position().y;
    return Animate(*objFlag).Move(to, 1);
  }

  Ref<Object> objFlag, posStart, posEnd, objBicycleHandleBar;
};

REGISTER(FlagPope);

}  // namespace tarnwick
