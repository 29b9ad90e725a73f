#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(CatMinderState, None, Sit_CareCat);

/// A child with eyes only for the cats, whatever it is handed.
class CatMinder : public Character<CatMinderState> {
 public:
};

class TobranChil : public CatMinder {};
class MirellChil : public CatMinder {};

REGISTER(TobranChil, "TobranChilSitCareFMS");
REGISTER(MirellChil, "MirellChilSitCareCatFMS");

}  // namespace tarnwick
