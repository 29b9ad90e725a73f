#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MiniClosetState, None, Open, Close, Lock, CloseHasDog, CloseHasTheChain, CloseHasTest,
           CloseHasTestDog);

/// A low cabinet that a key unlocks and a chain secures. A dog without a bone gnaws at it.
class MiniCloset : public ReactiveProp<MiniClosetState, ObjectToClick> {
  using enum MiniClosetState;

 public:
  MiniCloset();
  void ChangeAnim() override;

  /// Where the dog sits while it gnaws.
  Ref<Object> posDogIdle;

 private:
  void Declare(Fields& f) override;
  void Start() override;
  void ClickAction() override;
  void ShowTest() override;
  void ProvokeDog();

  Ref<ObjectBase> objectInCloset;
  Ref<Object> objChain;
};

}  // namespace tarnwick
