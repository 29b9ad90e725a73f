/*
 * Reads records of steps, actions and drops from content, and fills in some of what content leaves
 * out. Two helpers supply the defaults that depend on something else: a spot is looked up in the
 * scope, and an end flag follows from whether there is a case.
 */
#include "game/data/records.h"

#include "engine/content/fields.h"

namespace tarnwick {
namespace {

void DeclareSpot(Fields& f, std::string_view key, Ref<Object>& spot, std::string_view usual) {
  // With no scope to search, `spot` keeps the value it had.
  if (!f.Optional(key, spot) && f.scope()) spot = f.scope()->Find(usual);
}

void DeclareCase(Fields& f, IDListStep& iDListStep, std::string_view endsKey, bool& ends) {
  f.Optional(FIELD(iDListStep));
  // Set before `endsKey` is read, so that content has the last word: a case with an explicit false
  // stays false.
  ends = iDListStep != IDListStep::None;
  f.Optional(endsKey, ends);
}

}  // namespace

void CaseStep::Declare(Fields& f) {
  f.Required(FIELD(idListStep));
  f.Required(FIELD(resultStep));
  f.Optional(FIELD(idSpriteResult));
  f.Required(FIELD(listStep));
}

void ActionPlayer::Declare(Fields& f) {
  f.Required(FIELD(enumActionPlayer));
  DeclareCase(f, iDListStep, FIELD(endStep));
  DeclareSpot(f, FIELD(posAction), "stand");
  DeclareSpot(f, FIELD(posHideTest), "hide");
  f.Optional(FIELD(enumCharacter));
}

void Drop::Declare(Fields& f) {
  f.Optional("eventIDPush", action);
  DeclareCase(f, iDListStep, FIELD(endCase));
  DeclareSpot(f, "posCharacterIde", stand, "stand");
  f.Optional("enumCharacterNext", actor);
}

void Drop::DeclareRow(Fields& f) {
  f.Optional("enumActionPlayer", action);
  DeclareCase(f, iDListStep, FIELD(endCase));
  DeclareSpot(f, "posAction", stand, "stand");
  // Has no fallback here, unlike the same key in `ActionPlayer`.
  f.Optional("posHideTest", hide);
  f.Optional("enumCharacter", actor);
}

void ActionClickMama::Declare(Fields& f) {
  f.Required(FIELD(enumActionClick));
  f.Optional(FIELD(enumActionClickChange));
  DeclareCase(f, idlisStep, FIELD(isEndStep));
}

void ActionClickShine::Declare(Fields& f) {
  f.Required(FIELD(enumActionCondition));
  f.Optional(FIELD(enumActionResult));
  f.Optional(FIELD(idlisStep));
  f.Optional(FIELD(screenPlayTarget));
}

}  // namespace tarnwick
