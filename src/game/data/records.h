#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/data/enums.h"

namespace tarnwick {

// In all of these a spot that content leaves out is the owner's own "stand" or "hide" spot.

/// One branch of the search.
struct CaseStep {
  void Declare(Fields& f);

  IDListStep idListStep{};
  /// Decides only a walk that ends on `MoveBack`; otherwise the actions do.
  ResultStep resultStep{};
  EnumIdSpriteResult idSpriteResult{};
  std::vector<IDStep> listStep;
};

/// One thing the girl does when something is tapped.
struct ActionPlayer {
  void Declare(Fields& f);

  EnumActionPlayer enumActionPlayer{};
  IDListStep iDListStep{};
  /// Chooses the case and starts the search. Unless content says otherwise, set if there is a case.
  bool endStep = false;
  Ref<Object> posAction, posHideTest;
  EnumCharacter enumCharacter = EnumCharacter::Shine;
};

/// What releasing an item over a target sets off.
struct Drop {
  /// As the fixed fields of a hiding place.
  void Declare(Fields& f);
  /// As the tail of a row in a reaction table.
  void DeclareRow(Fields& f);

  EnumActionPlayer action{};
  IDListStep iDListStep{};
  /// Blocks input. Unless content says otherwise, set if there is a case.
  bool endCase = false;
  /// Where the girl stands, and what she turns toward.
  Ref<Object> stand, hide;
  /// Only `Shine` makes anybody act.
  EnumCharacter actor = EnumCharacter::Shine;
};

/// A row for a tap on the searcher.
struct ActionClickMama {
  void Declare(Fields& f);

  EnumAction enumActionClick{}, enumActionClickChange{};
  IDListStep idlisStep{};
  bool isEndStep = false;
};

/// A row for a tap on the girl, or for where one of her scripted moves leads.
struct ActionClickShine {
  void Declare(Fields& f);

  EnumActionPlayer enumActionCondition{}, enumActionResult{};
  IDStep idlisStep{};
  ScreenPlay screenPlayTarget = ScreenPlay::S1;
};

/// A row of a reaction table: in this state, this item may be dropped.
template <class State>
struct StatusWithCase {
  void Declare(auto& f) {
    f.Required("statusObj", statusObj);
    f.Required("enumObject", enumObject);
    drop.DeclareRow(f);
    f.Optional("statusChange", statusChange);
  }

  State statusObj{};
  EnumObject enumObject{};
  Drop drop;
  State statusChange{};
};

/// The waypoint at which something stands, or from which it walks, in a state.
template <class State>
struct PosAction {
  void Declare(auto& f) {
    f.Required("statusObject", statusObject);
    f.Required("idPos", idPos);
  }

  State statusObject{};
  IDStep idPos{};
};

/// The first row whose `member` equals `value`, or null.
template <class Row, class Value>
const Row* FirstWith(const std::vector<Row>& rows, Value Row::*member, const Value& value) {
  for (const Row& row : rows) {
    if (row.*member == value) return &row;
  }
  return nullptr;
}

}  // namespace tarnwick
