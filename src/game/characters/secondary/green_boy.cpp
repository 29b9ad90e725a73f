/*
 * Lets the hungry boy be fed or provoked, both from StandSad. A Humburger brings SitEatHumburger,
 * whose hook tells the rest of the level by an event. A click brings StandAngry, whose hook scares
 * the girl and leads on to RungAngry and the chase.
 */
#include "game/characters/secondary/chaser.h"

namespace tarnwick {

NAMED_ENUM(GreenBoyState, None, StandSad, StandAngry, RungAngry, SitEatHumburger);

/// A hungry boy who mopes at the window until he is fed.
class GreenBoy : public Chaser<GreenBoyState> {
  using enum GreenBoyState;

 public:
  GreenBoy() { drops = {{StandSad, EnumObject::Humburger, SitEatHumburger}}; }

  void EnterStandAngry() { ScareGirlThen(RungAngry); }
  void EnterRunAngry() {
    PlaySound(Clip::young_male_angry);
    Chase(Turn::First, 10);
  }
  void EnterSitEatHumburger() { PostEvent(EventID::GreenBoySitEatHumburger); }

 private:
  void ClickAction() override {
    // Once he is eating or angry, further clicks do nothing.
    if (!Is(StandSad)) return;
    canPickup = true;
    Become(StandAngry);
    SoundSurprise();
    Girl().PlayListAction(listAction);
  }
};

REGISTER(GreenBoy, "GreenBoyStandSadFMS", {"GreenBoyStandAngryFMS", &GreenBoy::EnterStandAngry},
         {"GreenBoyRunAngryFMS", &GreenBoy::EnterRunAngry},
         {"GreenBoySitEatHumburgerFMS", &GreenBoy::EnterSitEatHumburger});

}  // namespace tarnwick
