#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "game/level/bases.h"
#include "game/level/level.h"
#include "game/level/object_event_next.h"

// The reaction template. A prop or character is built from the layers below, fills their tables
// in its constructor, and overrides only what is its own.

namespace tarnwick {

/// A state machine that shows itself on the animator.
template <class State, class Base = ObjectBase>
class WithState : public Base {
 public:
  using Super = WithState;
  using StatusObject = State;

  void Declare(Fields& f) override {
    Base::Declare(f);
    f.Optional(FIELD(statusCur));
    f.Optional(FIELD(listPos));
  }

  void Check() override {
    Base::Check();
    for (const Look& look : looks) {
      if (look.shown == kUnchanged) continue;
      if (!this->anim) return this->Complain("it needs an Animator");
      this->anim->Expect(look.shown);
    }
    ExpectNamedStatesShown();
    if (!this->IsInLevel()) return;
    for (const auto& row : listPos) this->level().ExpectStep(*this, row.idPos);
  }

  void Start() override {
    if (showStatusOnStart) ChangeAnim();
    if (emptied.empty()) return;
    this->Listen(EventID::MamaTakesTest, [this] {
      for (const auto& [from, to] : emptied) {
        if (Is(from)) return Become(to);
      }
    });
  }

  /// Applies the row of `taps` for the present state, which uses up the tap. Without any rows it is
  /// the base's tap.
  void ClickAction() override {
    if (taps.empty()) return Base::ClickAction();
    const Tap* tap = FirstWith(taps, &Tap::from, statusCur);
    if (!tap) return;
    this->canPickup = true;
    if (tap->sound) PlaySoundFX(*tap->sound);
    Become(tap->to);
    if (tap->child) SetShown(*tap->child, tap->shows);
  }

  /// Applies the first row of `drops` that fits.
  void ShowTest() override {
    for (const Change<EnumObject>& drop : drops) {
      if (Dropped(drop.from, drop.cause)) return Become(drop.to);
    }
  }

  /// Shows `statusCur` (see `Shown`). One that has neither a row nor an animator state of its
  /// name is a fault, of which the animator complains, but for the state before any (`State{}`):
  /// the animator's first state shows that.
  virtual void ChangeAnim() {
    const std::string shown = Shown(statusCur);
    if (!this->anim || shown == kUnchanged) return;
    if (statusCur == State{} && !this->anim->CanAskFor(shown)) return;
    this->anim->AskFor(shown);
  }

  /// The animator state that shows `state`: the one that its row in `looks` names, or else the
  /// one of its own name.
  std::string Shown(State state) const {
    const Look* look = FirstWith(looks, &Look::state, state);
    return look ? std::string(look->shown) : NameOf(state);
  }

  void Become(State state) {
    statusCur = state;
    ChangeAnim();
  }

  const EnumNames* StateNames() const override { return &NamesOf(statusCur); }
  std::string StateName() const override { return NameOf(statusCur); }

  State statusCur{};

 protected:
  struct Look {
    State state;
    /// The animator state that shows it; its `when` says what to write.
    std::string_view shown;
  };
  /// Shown by a `looks` row whose state leaves the picture as it was, because something else
  /// shows it, such as the girl sitting on the sofa.
  static constexpr std::string_view kUnchanged = "";
  template <class Cause>
  struct Change {
    State from;
    Cause cause;
    State to;
  };

  struct Tap {
    State from;
    State to;
    std::optional<Clip> sound;
    /// One of its own fields, to show, or with `kHide` to hide.
    Ref<Object>* child = nullptr;
    bool shows = true;
  };
  static constexpr bool kHide = false;

  template <class... States>
  bool Is(States... states) const {
    return IsOneOf(statusCur, states...);
  }
  bool Dropped(State state, EnumObject item) const {
    return statusCur == state && this->tagCur == item;
  }
  /// A second from now, whatever has happened meanwhile.
  void BecomeLater(State state) {
    this->Later([this, state] { Become(state); });
  }

  /// Applies the first row of `touches` that fits, once in the level.
  void OnSearcherTouch(EnumAction action) override {
    for (const Change<EnumAction>& touch : touches) {
      if (statusCur == touch.from && FirstTouch(action == touch.cause)) return Become(touch.to);
    }
  }
  /// True the first time that `happening` is, and never again.
  bool FirstTouch(bool happening) { return happening && !std::exchange(flagCollisionMama, true); }

  /// The waypoint that `listPos` gives for the present state. Without one the step is skipped.
  Step& GetStep() const {
    const auto* row = FirstWith(listPos, &PosAction<State>::statusObject, statusCur);
    Step* step = row ? this->level().GetStep(row->idPos) : nullptr;
    if (!step) throw ContentError("listPos gives no step for " + StateName());
    return *step;
  }
  Vec3 GetPos() const { return {GetStep().Position(), 0}; }
  /// Snaps there. If that cannot be done, the caller still goes on.
  void SetPos() {
    this->Guarded([this] { this->object().SetPosition(GetPos()); });
  }

  enum class Turn { No, First };
  /// Walks to where a move from that waypoint goes.
  Tween& Walk(float seconds, Turn turn) {
    const Vec2 target = this->level().GetPosition(GetStep().posNextMove);
    if (turn == Turn::First) this->Face(target.x);
    return this->Animate().Move({target, 0}, seconds);
  }

  /// For `Check`: unless it is the state before any, `state` must show a picture.
  void ExpectShown(State state) const {
    if (!this->anim || state == State{} || FirstWith(looks, &Look::state, state)) return;
    if (!this->anim->CanAskFor(NameOf(state))) {
      this->Complain("state " + NameOf(state) +
                     " shows nothing: it has no row in looks, and the animator no state of its "
                     "name with a when");
    }
  }

  /// For `Check`: the level must give it a waypoint to snap to, or to walk from, in that state.
  void ExpectPos(State state) const { ExpectRow(state); }
  void ExpectWalk(State state) const {
    const Step* step = ExpectRow(state);
    if (step && step->posNextMove == IDStep::None) step->Complain("a walk needs a posNextMove");
  }

  /// The states whose animator state has another name.
  std::vector<Look> looks;
  std::vector<Change<EnumObject>> drops;
  std::vector<Change<EnumAction>> touches;
  std::vector<Tap> taps;
  /// What a state whose picture shows the test becomes when the searcher takes it.
  std::vector<std::pair<State, State>> emptied;
  std::vector<PosAction<State>> listPos;
  bool flagCollisionMama = false;
  /// Cleared where the animator's own first state is the opening picture: `Start` then asks for
  /// nothing, and the first `Become` is the first change.
  bool showStatusOnStart = true;

 private:
  /// The states that a table or content names are reached, so each must show a picture. Code
  /// may reach others: `ChangeAnim` complains of those when they come.
  void ExpectNamedStatesShown() const {
    if (!this->anim) return;
    for (size_t i = 0; i < NamesOf(statusCur).values.size(); ++i)
      this->anim->LeadsTo(Shown(static_cast<State>(i)));
    std::vector<State> named = {statusCur};
    for (const Tap& row : taps) named.insert(named.end(), {row.from, row.to});
    for (const auto& row : drops) named.insert(named.end(), {row.from, row.to});
    for (const auto& row : touches) named.insert(named.end(), {row.from, row.to});
    for (const auto& [from, to] : emptied) named.insert(named.end(), {from, to});
    for (const auto& row : listPos) named.push_back(row.statusObject);
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    for (const State state : named) ExpectShown(state);
  }

  const Step* ExpectRow(State state) const {
    if (!this->IsInLevel()) return nullptr;
    const auto* row = FirstWith(listPos, &PosAction<State>::statusObject, state);
    if (!row) this->Complain("listPos lacks a row for " + NameOf(state));
    return row ? this->level().GetStep(row->idPos) : nullptr;
  }
};

/// Takes the drops that the level's reaction table lists for its present state.
template <class Base>
class WithTable : public Base {
 public:
  using Super = WithTable;
  using Row = StatusWithCase<typename Base::StatusObject>;

  void Declare(Fields& f) override {
    Base::Declare(f);
    f.Optional(FIELD(list_StatusWithCases));
  }

  void Check() override {
    Base::Check();
    for (const Row& row : list_StatusWithCases) {
      this->ExpectCase(row.drop.iDListStep);
      this->ExpectIcon(row.enumObject);
      this->ExpectShown(row.statusObj);
      this->ExpectShown(row.statusChange);
    }
  }

  const Row* GetStatusManWitCase(EnumObject item) const {
    for (const Row& row : list_StatusWithCases) {
      if (row.statusObj == this->statusCur && row.enumObject == item) return &row;
    }
    return nullptr;
  }

  /// For `Check`: whether a row, in any state, takes `item`.
  bool Takes(EnumObject item) const {
    return FirstWith(list_StatusWithCases, &Row::enumObject, item) != nullptr;
  }

  std::vector<Row> list_StatusWithCases;

 protected:
  /// Without a row it takes back only its own offer: another target may have armed the item.
  void Hover(ObjectEventNext& item) override {
    const Row* row = GetStatusManWitCase(item.enumObject);
    this->tagCur = row ? item.enumObject : EnumObject::None;
    row ? this->Arm(item, row->drop) : item.DisarmFrom(*this);
  }
};

/// Takes only the test paper, in one way that the level gives as plain fields.
template <class Base>
class WithFixedDrop : public Base {
 public:
  using Super = WithFixedDrop;

  void Declare(Fields& f) override {
    Base::Declare(f);
    fixedDrop.Declare(f);
  }

  void Check() override {
    Base::Check();
    this->ExpectCase(fixedDrop.iDListStep);
  }

 protected:
  virtual bool AcceptsTest() const { return true; }

  void Hover(ObjectEventNext& item) override {
    if (item.enumObject != EnumObject::Test) return;
    if (!AcceptsTest()) return item.DisarmFrom(*this);
    this->tagCur = EnumObject::Test;
    this->Arm(item, fixedDrop);
  }

  Drop fixedDrop;
};

/// A hiding spot. With `checkCollision` set it ignores items. It arms the test as it comes over,
/// and while it stays only if nothing else holds it armed, so that a reaction table that shares
/// the ground has the last word, and the spot has its say again once the table lets go.
class ObjectToHide : public WithFixedDrop<ObjectBase> {
 public:
  using Super = ObjectToHide;

  void Declare(Fields& f) override {
    WithFixedDrop::Declare(f);
    f.Optional(FIELD(checkCollision));
  }
  void OnTriggerStay(Object& other) override {
    const auto* item = other.Get<ObjectEventNext>();
    if (other.tag == ObjectTag::ObjectDrag && item && item->Ready()) return;
    WithFixedDrop::OnTriggerStay(other);
  }
  void OnTriggerExit(Object& other) override {
    if (!checkCollision) WithFixedDrop::OnTriggerExit(other);
  }

  bool checkCollision = false;

 protected:
  bool AcceptsTest() const override { return !checkCollision; }
};

template <class State, class Base = ObjectBase>
using ReactiveProp = WithTable<WithState<State, Base>>;

template <class State, class Base = ObjectBase>
using HidingPlace = WithFixedDrop<WithState<State, Base>>;

template <class State>
using Character = WithTable<WithState<State, BaseCharacter>>;

}  // namespace tarnwick
