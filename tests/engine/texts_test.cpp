/*
 * Tests labels and their translations against small content folders written on the spot. Texts
 * list English first, then Vietnamese.
 */
#include "engine/content/texts.h"

#include "base/files.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"

namespace tarnwick {
namespace {

TEST(TextsTest, ALabelFollowsTheLanguageAndFillsItsSlots) {
  Logged logged;
  const ScratchFolder content;
  ReplaceFile(content.path + "/text/ui/level.yaml", R"(level: ["Level {N}", "Màn {N}"])");
  ReplaceFile(content.path + "/label.yaml", "{size: 900, Text: level}");
  const Engine engine({{content.path}});
  // The value contains the slot's own name, which shows that text filled in is not searched for
  // slots again.
  Instantiate("label").Get<Text>()->SetParameter("N", "{N}7");

  Painter painter;
  EXPECT_EQ(painter.PaintWorld().at(0).lettering->text, "Level {N}7");
  Texts::Get().language = Language::Vietnamese;
  EXPECT_EQ(painter.PaintWorld().at(0).lettering->text, "Màn {N}7");
}

TEST(TextsTest, AnUntranslatedTextIsRefused) {
  const ScratchFolder content;
  // One entry where two languages are needed, so the engine must refuse to start.
  ReplaceFile(content.path + "/text/ui/level.yaml", "level: [Level]");
  EXPECT_THROW(Engine({{content.path}}), ContentError);
}

}  // namespace
}  // namespace tarnwick
