#pragma once

#include "game/prelude.h"

namespace tarnwick {

/// Somebody who can be provoked into running after the girl. A chase has two beats: a second of
/// outrage, and the run.
template <class State, class Base = Character<State>>
class Chaser : public Base {
 public:
  using Super = Chaser;

 protected:
  /// The first beat. She takes to her heels just as the state `run` begins.
  void ScareGirlThen(State run) {
    this->ScareGirl();
    this->BecomeLater(run);
  }

  /// The second. He covers the whole distance, however near she is.
  void Chase(typename Base::Turn turn, float distance = kDistance, float seconds = kSeconds) {
    const float x = Girl().GetPosition().x;
    if (turn == Base::Turn::First) this->Face(x);
    this->RunToward(x, distance, seconds);
  }

  static constexpr float kDistance = 8, kSeconds = 6;
};

}  // namespace tarnwick
