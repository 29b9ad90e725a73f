/*
 * Shows a level's hint and, after it, the full answer, each behind its own rewarded video. Start
 * hides both texts and locks the answer's button; the video buttons only ask for an advert, and
 * the two success methods reveal the text. The texts come from a table for the stored language,
 * which is loaded again when that language has changed.
 */
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text.h"
#include "game/core/data_hint.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/data/constants.h"
#include "game/frontend/popups.h"
#include "game/level/game_manager.h"
#include "game/services/ads_controller.h"
#include "platform/preferences.h"

namespace tarnwick {
namespace {

/// The table in the stored language. The root keeps it from level to level.
const DataHint& HintTable() {
  const bool vietnamese = Preferences::Get().GetInt(ObjectTag::LANGUAGE) == 1;
  Asset<DataHint>& table = Root().m_DataHint;
  // With an English table kept and Vietnamese stored, the two differ and the other table is
  // loaded; otherwise the kept one serves.
  if (!table || table->languageHint != (vietnamese ? LanguageHint::Vie : LanguageHint::Eng)) {
    table = Assets::Get().Load<DataHint>(vietnamese ? "Vie" : "Eng");
  }
  return *table;
}

}  // namespace

REGISTER(PopupHint, {"ButtonWatchVideoHint", &PopupHint::ButtonWatchVideoHint},
         {"ButtonWatchVideoFullAnswer", &PopupHint::ButtonWatchVideoFullAnswer},
         {"Button_Exit", &PopupHint::Button_Exit});

void PopupHint::Declare(Fields& f) {
  PanelBase::Declare(f);
  f.Required(FIELD(btnHint));
  f.Required(FIELD(btnFullAnswer));
  f.Required(FIELD(txtHint));
  f.Required(FIELD(txtFullAnswer));
  f.Required(FIELD(cgHintText));
  f.Required(FIELD(cgFullAnswerText));
  f.Required(FIELD(m_scrollRect));
}

void PopupHint::SetDataHint() {
  cgHintText->Show(false);
  cgFullAnswerText->Show(false);
  btnFullAnswer->SetInteractable(false);
  LoadDataHint();
  // Only here: a player who reopens the popup finds the answer where they left it.
  m_scrollRect->SetNormalizedPosition({0, 1});
}

void PopupHint::LoadDataHint() {
  const auto& hints = HintTable().listHints;
  const int level = Root().levelCur;
  // A level past the end of the table gets empty texts instead of a read out of range.
  const HintLanguagle texts = level < std::ssize(hints) ? hints[level].hintString : HintLanguagle{};
  txtHint->SetText(texts.strHint);
  txtFullAnswer->SetText(texts.strFullAnswer);
  // Must follow SetText, since it measures the answer that is now in place.
  MakeRoomForAnswer();
}

/// A long answer lengthens its note, and the two notes then scroll.
void PopupHint::MakeRoomForAnswer() {
  constexpr float kStep = 100, kLongest = 3000;
  Object& words = txtFullAnswer->object();
  // A text 400 high that needs 650 takes three steps to 700, and the hint's note moves up by 150.
  // The sizes only grow: a shorter text loaded later keeps the room. The limit ends the loop even
  // if the text still does not fit.
  while (!txtFullAnswer->Fits() && words.size.y < kLongest) {
    for (Object* part : {&words, words.parent(), &m_scrollRect->content()}) part->size.y += kStep;
    txtHint->object().parent()->localPosition.y += kStep / 2;
  }
}

void PopupHint::ButtonWatchVideoHint() {
  PlaySoundFX(Clip::UI_Tap);
  ObjectPooling::AdsController->ShowRewardedAd(TypeAds::HintVideo);
}

void PopupHint::ButtonWatchVideoFullAnswer() {
  PlaySoundFX(Clip::UI_Tap);
  ObjectPooling::AdsController->ShowRewardedAd(TypeAds::FullAnswerVideo);
}

void PopupHint::WatchVideoHintSuccess() {
  btnHint->object().SetActive(false);
  cgHintText->Show(true);
  // The answer can be bought only once the hint is out.
  btnFullAnswer->SetInteractable(true);
}

void PopupHint::WatchVideoFullAnswerSuccess() {
  btnFullAnswer->object().SetActive(false);
  cgFullAnswerText->Show(true);
}

// Reached through the back step, so the exit button and the back key both lift the pause.
void PopupHint::EventExit() { Manager().Resume(PausedBy::Hint); }

}  // namespace tarnwick
