/*
 * Loads the game's content piece by piece and gathers the faults into a report. Both entry points
 * hold a Session while the checks run inside Collect. A check either logs a fault and goes on, or
 * throws ContentError, which Attempt logs before the next piece is tried. The full check also
 * compares what was loaded with what exists, so the order of its steps matters.
 */
#include "tools/check.h"

#include <algorithm>
#include <regex>

#include "base/files.h"
#include "base/log.h"
#include "engine/anim/controller.h"
#include "engine/anim/look.h"
#include "engine/audio/audio_source.h"
#include "engine/content/files_used.h"
#include "engine/content/loader.h"
#include "engine/content/registry.h"
#include "engine/content/texts.h"
#include "engine/draw/font.h"
#include "engine/scene/world.h"
#include "game/core/session.h"
#include "game/level/interactive.h"
#include "tools/commands.h"
#include "tools/levels.h"

namespace tarnwick {
namespace {

/// One fault must not hide the next.
void Attempt(const std::function<void()>& check) {
  try {
    check();
  } catch (const ContentError& error) {
    log::Error("{}", error.what());
  }
  // Reached after success and after a ContentError alike, so that objects built by one check are
  // gone before the next. Attempts nest, and an inner one clears the world too, so an outer check
  // must not keep objects across it.
  World::Get().Clear();
}

/// Attempts `check` on each file under `folder`, named as from there.
void ForEachFile(const std::string& folder, const std::string& extension,
                 const std::function<void(const std::string&)>& check) {
  for (const std::string& address : Assets::Get().List(folder, extension))
    Attempt([&] { check(address.substr(folder.size() + 1)); });
}

/// Adds every key that `value` has at any depth, and "prefabs/X" for each prefab, following them.
void AddMentions(const Yaml& value, std::set<std::string>& mentions) {
  if (!value.IsMap()) return;
  for (const auto& [key, inner] : value.Entries()) {
    mentions.insert(key.Text());
    AddMentions(inner, mentions);
    if (key.Text() != "prefab") continue;
    const std::string address = "prefabs/" + inner.Text();
    // Only the first insertion follows the prefab, so each is read once and prefabs that name each
    // other in a circle do not recurse for ever. One with no file is still recorded.
    if (mentions.insert(address).second && Assets::Get().Locate(address + ".yaml"))
      AddMentions(Assets::Get().Document(address), mentions);
  }
}

std::set<std::string> MentionsIn(std::initializer_list<std::string> folders) {
  std::set<std::string> mentions;
  for (const std::string& folder : folders) {
    ForEachFile(folder, ".yaml", [&](const std::string& name) {
      AddMentions(Assets::Get().Document(fmt::format("{}/{}", folder, name)), mentions);
    });
  }
  return mentions;
}

// Prefabs named only by levels are not among the parts, so they are built here by themselves.
void CheckObjects() {
  // A prefab that is part of another thing may lean on it, and is checked there.
  const auto parts = MentionsIn({"scenes", "backgrounds", "prefabs"});
  for (const std::string folder : {"scenes", "backgrounds", "prefabs"}) {
    ForEachFile(folder, ".yaml", [&](const std::string& name) {
      const std::string address = fmt::format("{}/{}", folder, name);
      if (!parts.contains(address)) Build(Assets::Get().Document(address), name);
    });
  }
  ForEachFile("animators", ".yaml", AnimatorController::Load);
}

/// Attempts to load each entry of the file at `address`, whether or not anything uses it.
template <class T>
void CheckEntries(const std::string& address) {
  Attempt([&] {
    const Yaml document = Assets::Get().Document(address);
    for (const auto& entry : document.Entries()) Attempt([&] { T::Load(entry.key.Text()); });
  });
}

void CheckPuppets() {
  CheckEntries<Skin>("puppets/skins");
  CheckEntries<Effect>("puppets/effects");
  Attempt([] {
    for (const std::string& clip : PuppetClip::Names()) PuppetClip::Load(clip);
  });
}

// Gives the distinct slots, so order and repeats do not count: "{a} of {b}" and "{b}: {a}, {a}"
// both give {a} and {b}.
std::set<std::string> SlotsIn(const std::string& text) {
  static const std::regex slot(R"(\{\w+\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), slot), {}};
}

void CheckTexts(const std::string& file) {
  const Yaml document = Assets::Get().Document("text/ui/" + file);
  for (const auto& [key, versions] : document.Entries()) {
    for (const Yaml& version : versions.Items()) {
      CheckWording(version.Text(), version);
      if (SlotsIn(version.Text()) != SlotsIn(versions.Items().front().Text()))
        log::Error("{}: the translation has other slots than the English", version.Where());
    }
  }
}

void CheckSounds() {
  for (const std::string_view clip : NamesOf(Clip{}).values)
    Attempt([&] { AudioClip::Load(std::string(clip)); });
}

/// The items that code puts into the bar. Whatever a level gives is checked with the level.
void CheckIcons() {
  using enum EnumObject;
  for (const EnumObject item : {Test, ThreeCardBoard, CoinHypnotized})
    Attempt([&] { Picture::Load("items/" + NameOf(item)); });
}

// Searches the plain text of the file, so a word inside an XML comment counts too. Each word is
// reported once, at its first place. The opening tags are left unclosed so that they match with or
// without attributes.
void CheckDrawing(const std::string& address) {
  const std::string path = Picture::Load(address)->path, svg = ReadFile(path).value_or("");
  for (const char* ignored : {"<use", "<text", "<image", "<style", "<mask", "<filter", "<pattern",
                              "<clipPath", "clip-path", "paint-order"}) {
    const size_t at = svg.find(ignored);
    if (at == std::string::npos) continue;
    log::Error("{}:{}: the rasteriser ignores '{}'", path, LineAt(svg, at), ignored);
  }
}

void ListUnused(const std::set<std::string>& filesUsed, Report& report) {
  // Prefabs are followed, so a class that a level has only through a prefab counts as present.
  const auto inLevels = MentionsIn({"levels", "scenes"});
  for (const std::string_view name : registry::ClassNames()) {
    if (dynamic_cast<Interactive*>(registry::Make(name).get()) &&
        !inLevels.contains(std::string(name)))
      report.Say(fmt::format("in no level: {}", name));
  }
  ForEachFile("art", ".svg", [&](const std::string& address) {
    // Code builds the path of an item's icon from the item's name, so no content need mention it.
    // For "items/X", the part looked up is "X".
    const bool isIcon = address.starts_with("items/") &&
                        NamesOf(EnumObject{}).Find(address.substr(address.find('/') + 1));
    if (!isIcon && !filesUsed.contains(*Assets::Get().Locate("art/" + address + ".svg")))
      report.Say("named by no content: art/" + address);
  });
}

void CheckEachLevel(const Setup& setup, Report& report) {
  for (const int level : setup.levels) Attempt([&] { CheckLevel(level); });
  report.summary = fmt::format("{} levels", setup.levels.size());
}

}  // namespace

void CheckWording(const std::string& text, const Yaml& source) {
  if (text.empty()) log::Error("{}: a text is empty", source.Where());
  // Steps by whole characters, since one such as "é" takes two bytes in UTF-8. A line break needs
  // no glyph.
  for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
    const std::string letter = text.substr(at, NextCharacter(text, at) - at);
    if (letter != "\n" && !Font::Get().HasGlyphsFor(letter))
      log::Error("{}: the font has no '{}'", source.Where(), letter);
  }
}

Report CheckLevels(const Setup& setup) {
  return Collect([&](Report& report) {
    const Session session(setup.engine);
    CheckEachLevel(setup, report);
  });
}

Report CheckEverything(const Setup& setup, bool listUnused) {
  return Collect([&](Report& report) {
    const Session session(setup.engine);
    // Both records must exist before the first load, since they are read further down for what the
    // checks in between have used.
    FilesUsed files;
    NamesUsed names;
    CheckObjects();
    CheckEachLevel(setup, report);
    CheckPuppets();
    ForEachFile("text/ui", ".yaml", CheckTexts);
    CheckSounds();
    CheckIcons();
    Attempt([&] { WarnUnreached(names); });
    if (listUnused) ListUnused(std::set(files.paths), report);
    // Loads every drawing, used or not, so it stays after the listing of unused files.
    ForEachFile("art", ".svg", CheckDrawing);
    CheckMedia(setup.jobs);
    // Appends to the summary that CheckEachLevel assigned, so it must come after that call.
    report.summary += " and all other content";
  });
}

}  // namespace tarnwick
