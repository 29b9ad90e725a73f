#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(FanState, None, Idle, HasBadSock);

/// A standing fan that a tap turns round. With a smelly sock on it, it clears the room downwind.
class Fan : public ReactiveProp<FanState, ObjectToClick> {
  using enum FanState;

 public:
  Fan() { forgets = Forgets::WhenTheItemLeaves; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(isRight));
    f.Optional(FIELD(listActionRef));
    f.Optional(FIELD(objSock));
    f.Optional(FIELD(eventWantPost));
  }

  void Check() override {
    Super::Check();
    for (const ActionPlayer& action : listActionRef) ExpectCase(action.iDListStep);
  }

  void Start() override {
    Super::Start();
    Listen(EventID::WexBoyFun, [this] { listAction = listActionRef; });
  }

  void ChangeAnim() override {
    if (Is(Idle, HasBadSock)) SetShown(objSock, Is(HasBadSock));
  }

  void ClickAction() override {
    canPickup = true;
    PlaySoundFX(Clip::click);
    Girl().PlayListAction(listAction);
    isRight = !isRight;
    float& scale = object().localScale.x;
    scale = isRight ? -std::abs(scale) : std::abs(scale);
    PostEvent(EventID::FanTurnRight);
    if (Is(HasBadSock) && isRight) PostEvent(EventID::FanWithBadSock);
  }

  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::BadSock) && !Dropped(Idle, EnumObject::BadSock2)) return;
    Become(HasBadSock);
    if (isRight && eventWantPost != EventID::None) PostEvent(eventWantPost);
  }

  bool isRight = false;
  /// What a tap makes her do once the boy has a fan of his own.
  std::vector<ActionPlayer> listActionRef;
  Ref<Object> objSock;
  /// Posted if the sock is hung on it while it faces right.
  EventID eventWantPost{};
};

REGISTER(Fan);

}  // namespace tarnwick
