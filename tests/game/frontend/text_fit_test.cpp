/*
 * Measures whether texts fit their boxes, first for the objects in the loaded scenes and then for
 * the hints of the whole level table, in both languages. A long answer made up on the spot shows
 * that the answer box can grow.
 */
#include "game/core/data_hint.h"
#include "game/frontend/frontend_test.h"
#include "game/frontend/popups.h"

namespace tarnwick {
namespace {

using TextFitTest = FrontendTest;

TEST_F(TextFitTest, EveryTextFitsItsBoxInBothLanguages) {
  Press({"list", "card"});
  for (const Language language : {Language::English, Language::Vietnamese}) {
    Texts::Get().language = language;
    int texts = 0;
    for (Object* root : World::Get().roots()) {
      root->ForEachInTree([&](const Object& object) {
        const Text* text = object.Get<Text>();
        if (!text) return;
        ++texts;
        EXPECT_TRUE(text->Fits()) << text->Content();
      });
    }
    // Guards against a walk that finds no texts and so passes without checking anything.
    EXPECT_GT(texts, 50);
  }
}

TEST_F(TextFitTest, EveryHintFitsALongAnswerScrollsAndALevelPastTheTableHasNone) {
  pilot.EnterLevel(1);
  Text& hint = *At("levelPopups.hint.page.scroll.notes.first.words").Get<Text>();
  Text& answer = *At("levelPopups.hint.page.scroll.notes.second.words").Get<Text>();
  // Levels count from 0 here, and the popup is refilled directly, without loading the level.
  const auto show = [](int level) {
    Root().levelCur = level;
    Manager().popupHint->LoadDataHint();
  };
  for (const int language : {0, 1}) {
    Preferences::Get().SetInt("LANGUAGE", language);
    for (int level = 0; level < Root().sumLevel; ++level) {
      show(level);
      EXPECT_TRUE(hint.Fits() && answer.Fits()) << "level " << level + 1;
    }
  }

  // The loop above leaves LANGUAGE at 1, under which this Vietnamese table is read.
  auto table = std::make_shared<DataHint>(DataHint{LanguageHint::Vie, {{}}});
  for (int i = 0; i < 200; ++i) table->listHints[0].hintString.strFullAnswer += "word ";
  Root().m_DataHint = table;
  show(0);
  EXPECT_TRUE(answer.Fits());
  // The table has one row, so level index 1 must clear the long answer shown before.
  show(1);
  EXPECT_EQ(answer.Content(), "");
}

}  // namespace
}  // namespace tarnwick
