/*
 * Reads a camera's settings and turns the camera for a role into the transform from world units to
 * screen pixels.
 */
#include "engine/draw/camera.h"

#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace tarnwick {

REGISTER(Camera);

void Camera::Declare(Fields& f) {
  f.Optional(FIELD(halfHeight));
  if (halfHeight <= 0) f.source().Fail("expected a halfHeight above 0");
  bool background = false;
  f.Optional(FIELD(background));
  role_ = background ? Role::Background : Role::Main;
}

Affine Camera::WorldToScreen(Role role) {
  Vec2 centre;
  float halfHeight = kUsualHalfHeight;
  // With several live cameras in one role, the last one listed wins.
  ForEach([&](const Camera& camera) {
    if (camera.role_ != role || !camera.IsLive()) return;
    centre = camera.object().Position().xy();
    halfHeight = camera.halfHeight;
  });
  // 1920 / 2 / 9 gives about 107 pixels a unit. The negative y scale turns the world's upward y
  // into the screen's downward one.
  const float zoom = kScreenSize.y / 2 / halfHeight;
  return Affine::Of(kScreenSize / 2, 0, {zoom, -zoom}) * Affine::Of(-centre);
}

}  // namespace tarnwick
