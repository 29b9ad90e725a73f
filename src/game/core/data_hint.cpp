/*
 * Builds a table of hints in one language, either from the level files or row by row from
 * spreadsheet cells. Load adds an entry even for a level without a file, so that level n stays at
 * index n - 1.
 */
#include "game/core/data_hint.h"

#include "base/log.h"
#include "engine/content/fields.h"

namespace tarnwick {
namespace {

// Strips the runs of quotes at both ends and keeps those inside. An empty cell, or one of nothing
// but quotes, gives an empty text.
std::string Unquoted(const std::string& cell) {
  const size_t first = cell.find_first_not_of('"');
  return first == cell.npos ? "" : cell.substr(first, cell.find_last_not_of('"') + 1 - first);
}

}  // namespace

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
      // Eng is 0 and Vie is 1, which is the order of the pair in the file.
      return both->Items()[static_cast<int>(table->languageHint)].Text();
    };
    level.hintString = {text("hint"), text("answer")};
  }
  return table;
}

void DataHint::AssignOrAddNewData(const std::vector<std::string>& cells, size_t columH,
                                  size_t columFA) {
  log::Debug("{}", cells.size());
  for (const std::string& cell : cells) log::Debug("{}", cell);
  const int number = std::stoi(cells.at(0));
  // The row goes to the end whatever its number, so rows have to come in level order for the index
  // to match the level.
  listHints.push_back(
      {IDLEVEL{number}, IDHINT{number}, {Unquoted(cells.at(columH)), Unquoted(cells.at(columFA))}});
}

}  // namespace tarnwick
