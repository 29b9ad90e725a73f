#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

class BrokenDisc;

NAMED_ENUM(DogState, None, Idle, IdleWithShole, Fun, Angry, BitesTest, EatChicken, Run,
           EatChickenWithTest, BiteCloset, GnawBones, Pulling, RunToBowl, Stand_FunFace,
           Run_FunFace, Run_WithDiscTest, Run_Angry);

/// The family dog. He can be bought with a ball, a drumstick or a bone, and fetches what is thrown.
class Dog : public ReactiveProp<DogState> {
  using enum DogState;

 public:
  Dog();

  void ChangeAnim() override;
  using Super::SetPos;

  // State classes.
  void EnterAngry();
  void EnterBiteBone();
  void EnterRun();
  void EnterRun_FunFace();
  void EnterRun_WithDiscTest();

 private:
  void Declare(Fields& f) override;
  void Check() override;
  void Start() override;
  void ShowTest() override;
  void RunFindClosetOrBowl();
  void EndRun();

  /// Where he runs when he is let go, if neither the bowl nor the closet draws him.
  Ref<Object> targetDog;
  /// What he drops for the ball.
  Ref<Object> objShole;
  Ref<BrokenDisc> objBrokenDisc;
  /// He has had his drumstick: guarding what he was given, he no longer wishes for one.
  bool fed_ = false;
};

}  // namespace tarnwick
