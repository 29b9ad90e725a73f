// Components to drop into a scratch scene while trying something out. No level uses them.

#include <cmath>
#include <numbers>

#include "base/log.h"
#include "engine/anim/puppet.h"
#include "engine/anim/skin.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "game/data/constants.h"

namespace tarnwick {
namespace {

/// Lists the puppets under it, each with the expressions it can show.
class Test : public Component {
  void Start() override {
    log::Warning("hello");
    std::string list;
    object().ForEachInTree([&](const Object& part) {
      const Puppet* puppet = part.Get<Puppet>();
      if (!puppet) return;
      list += part.name + "\n";
      for (const auto& [face, picture] : puppet->skin().faces) list += "    " + face + "\n";
    });
    log::Warning("{}", list);
  }
};

class TestButton : public Component {
 public:
  void ClickObject() { log::Debug("Clicking."); }
};

/// Spins, and on the space key slides `chil` home from `posEnd`.
class testdomove : public Component {
  void Declare(Fields& f) override {
    f.Required(FIELD(chil));
    f.Required(FIELD(posEnd));
    f.Optional(FIELD(isMove));
    f.Optional(FIELD(xAngle));
    f.Optional(FIELD(yAngle));
    f.Optional(FIELD(zAngle));
  }

  void Awake() override { scale_ = object().localScale; }

  void Update() override {
    if (isMove) return;
    if (Input::Get().WentDown(Input::Key::Space)) {
      const Vec3 home = std::exchange(chil->localPosition, posEnd->Position());
      Animate(*chil).MoveLocal(home, 1);
    }
    object().localRotation += zAngle * Clock::Get().delta;
    // The world is flat: a turn about x or y shows as foreshortening.
    tilt_ = tilt_ + Vec2{xAngle, yAngle} * (std::numbers::pi_v<float> / 180);
    object().localScale = scale_ * Vec2{std::cos(tilt_.y), std::cos(tilt_.x)};
  }

  Ref<Object> chil, posEnd;
  bool isMove = false;
  /// Degrees a frame about x and y, and a second about z.
  float xAngle = 0, yAngle = 0, zAngle = 0;
  Vec2 scale_, tilt_;
};

class testonmousedown : public Component {
 public:
  void Awake() override { log::ShowDebug(true); }
  void OnTap() override { log::Debug("OnMouseDown"); }
  void RELOAD() { Scenes::Get().Load(ObjectTag::Scene_Loading, Scenes::Mode::Single); }
};

/// The least that a component can be.
class Example : public Component {};

REGISTER(Test);
REGISTER(TestButton, {"ClickObject", &TestButton::ClickObject});
REGISTER(Example);
// In content, a component's name begins with a capital.
const Registration<testdomove> kDoMove("TestDoMove", {});
const Registration<testonmousedown> kOnMouseDown("TestOnMouseDown",
                                                 {{"RELOAD", &testonmousedown::RELOAD}});

}  // namespace
}  // namespace tarnwick
