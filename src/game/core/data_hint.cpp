#include "game/core/data_hint.h"

#include "engine/content/fields.h"

namespace tarnwick {

Asset<DataHint> DataHint::Load(const std::string& address) {
  auto table = std::make_shared<DataHint>();
  table->languageHint = address == "Vie" ? LanguageHint::Vie : LanguageHint::Eng;
  for (int number = 1; number < CountOf<IDLEVEL>(); ++number) {
    HintLevel& level = table->listHints.emplace_back(HintLevel{IDLEVEL{number}, IDHINT{number}});
    const std::string file = "Levels/" + NameOf(level.idLevel) + ".play";
    if (!Assets::Get().Locate(file + ".yaml")) continue;

    const Yaml document = Assets::Get().Document(file);
    const auto text = [&](const std::string& key) {
      const Yaml* both = document.Find(key);
      if (!both || both->Items().size() != 2)
        document.Fail("expected " + key + ": [English, Vietnamese]");
      return both->Items()[static_cast<int>(table->languageHint)].Text();
    };
    level.hintString = {text("hint"), text("answer")};
  }
  return table;
}

}  // namespace tarnwick
