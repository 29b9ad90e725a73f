#include "game/player/shine.h"

namespace tarnwick {

void PlayerController::SetPosParent(Object* spot) {
  if (!spot || spot == &object()) return;
  object().SetParent(spot);
  object().localPosition = {0, 0, spot->Position().y};
}

void PlayerController::ChangeLayerSprite(Layer layer, int order) {
  m_sprite->layer = layer;
  m_sprite->order = order;
}

/// Her own size, facing right, whether she stands in the room or on the canvas.
void Shine::ResetScale() {
  const float around = Ref(object().parent())->Matrix().x.Length();
  object().localScale = {1 / around, 1 / around};
}

void Shine::Mirror(bool mirrored) {
  float& x = object().localScale.x;
  x = mirrored ? -std::abs(x) : std::abs(x);
}

void Shine::SetPosAction() {
  m_sprite->order = 0;
  object().localPosition = {};
  DepthFromHeight();
  ResetScale();
}

void Shine::SetPosFollowCamera() {
  object().SetParent(Manager().posIdle);
  object().localPosition = {};
  ResetScale();
  m_sprite->order = 1;
}

void Shine::Flip_Charater_HideTest() {
  if (posCur && posHide) Mirror(posCur->Position().x > posHide->Position().x);
}

/// Her startled poses are drawn looking to the left, so the mirroring is the other way round.
void Shine::FaceOtherCharacter() {
  Mirror(Manager().posOtherCharacter->Position().x > GetPosition().x);
}

}  // namespace tarnwick
