#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BasketState, None, Idle, IdleWithClothes);

/// A laundry basket. While Baba's clothes are in it, it gives them up or takes the test.
class Basket : public HidingPlace<BasketState, ObjectToClick> {
  using enum BasketState;

 public:
  Basket();

 private:
  void ClickAction() override;
  bool AcceptsTest() const override { return Is(IdleWithClothes); }
};

}  // namespace tarnwick
