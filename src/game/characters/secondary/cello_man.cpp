/*
 * Lets the cellist play with the test in place of his bow, or take the bow and complete the band.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(CelloManState, None, Play_CelloSad, Play_CelloWithTest, Play_CelloWithTheBow);

/// The band's cellist, who has lost his bow.
class CelloMan : public Character<CelloManState> {
  using enum CelloManState;

 public:
  CelloMan() {
    drops = {{Play_CelloSad, EnumObject::Test, Play_CelloWithTest}};
    touches = {{Play_CelloWithTest, EnumAction::FindStand, Play_CelloSad}};
  }

 private:
  void ShowTest() override {
    // The bow also has to post an event, so it is handled apart from the drops table; other items
    // go on to the base class.
    if (!Dropped(Play_CelloSad, EnumObject::TheBow)) return Super::ShowTest();
    Become(Play_CelloWithTheBow);
    PostEvent(EventID::FullMusicBand);
  }
};

REGISTER(CelloMan, "CelloManSadFMS", "CelloManWithTestFMS", "CelloManWithFullFMS");

}  // namespace tarnwick
