#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(NewMainDoorState, None, Close, Open, CloseHasShockPoster);

/// A neighbour's front door, which opens once on a sock and a poster.
class NewMainDoor : public ReactiveProp<NewMainDoorState, ObjectToClick> {
  using enum NewMainDoorState;

 public:
  NewMainDoor();
  /// Shuts it behind someone who has gone in, coming up to the characters' layer to hide them.
  void CloseAnim();

 private:
  void Declare(Fields& f) override;
  void ClickAction() override;

  Ref<Object> objSock, objPoster;
};

}  // namespace tarnwick
