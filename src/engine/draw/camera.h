#pragma once

#include "engine/core/listed.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The game is laid out on this screen, origin top left, whatever the window's size.
constexpr Vec2 kScreenSize{1080, 1920};
constexpr Rect kScreen{{0, 0}, kScreenSize};

/// Looks at the world from its object's position. One camera shows the `Background` layer and
/// another everything else; without one, the view is from the origin.
class Camera : public Component, public Listed<Camera> {
 public:
  enum class Role { Main, Background };
  static constexpr float kUsualHalfHeight = 9;

  static Affine WorldToScreen(Role role = Role::Main);
  void Declare(Fields& f) override;

  float halfHeight = kUsualHalfHeight;

 private:
  Role role_ = Role::Main;
};

}  // namespace tarnwick
