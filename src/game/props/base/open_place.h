#pragma once

#include "game/prelude.h"

namespace tarnwick {

/// The test lies here in plain view until the searcher takes it. Once a certain event has made the
/// place `guarded`, the level's rows can send the search another way.
template <class State>
class OpenPlace : public ReactiveProp<State> {
 protected:
  OpenPlace(EventID event, State guarded) : event_(event), guarded_(guarded) {
    this->drops = {{State::Idle, EnumObject::Test, State::IdleHasTest},
                   {guarded, EnumObject::Test, State::IdleHasTest}};
    this->touches = {{State::IdleHasTest, EnumAction::FindStand, State::Idle}};
  }

  void Declare(Fields& f) override {
    ReactiveProp<State>::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void Start() override {
    ChangeAnim();
    this->Listen(event_, [this] {
      if (this->Is(State::Idle)) this->Become(guarded_);
    });
  }

  void ChangeAnim() override {
    ReactiveProp<State>::ChangeAnim();
    SetShown(objTest, this->Is(State::IdleHasTest));
  }

 private:
  EventID event_;
  State guarded_;
  Ref<Object> objTest;
};

}  // namespace tarnwick
