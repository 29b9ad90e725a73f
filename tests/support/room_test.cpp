/*
 * Turns short text scripts into moves and checks on a level built for the test. Room registers a
 * fixture prefab and a level on top of it, loads them and starts recording events. Play splits a
 * script into lines and hands the words of each to Holds, which performs a move through the pilot
 * or compares the state of the game. An exception from any of these becomes a test failure that
 * quotes the line.
 */
#include "support/room_test.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/scene/collider.h"
#include "game/characters/family/mama.h"
#include "game/core/loading_scene.h"
#include "game/level/drag_drop.h"
#include "game/player/player_controller.h"

namespace tarnwick {
namespace {

template <class E>
E Named(const std::string& name) {
  return Parse<E>(Yaml::Parse(name, "script"));
}

bool Has(EnumObject item) {
  return std::ranges::any_of(Manager().listDragObjects, [&](const auto& slot) {
    return slot->enumObject == item && slot->IsLive();
  });
}

// The names game and girl are taken before any object is looked up. Everything else, mama
// included, has to be an object with an Interactive.
std::string StateOf(const std::string& name) {
  if (name == "game") return NameOf(Manager().m_stateGame);
  if (name == "girl") return NameOf(Girl().currentAction);
  return Ref(Pilot::Find(name).Get<Interactive>())->StateName();
}

/// Holds the searcher against `target` for two fixed steps, without her animator knowing.
void Touch(Pilot& pilot, EnumAction action, const Object& target) {
  Mama& mama = Searcher();
  const Vec3 home = mama.GetPosition();
  mama.object().SetPosition({Ref(target.Get<Collider>())->Bounds().Centre(), 0});
  // Sets the action directly and puts it back afterwards, so the contact is judged as if she were
  // performing it.
  const EnumAction before = std::exchange(mama.statusCur, action);
  pilot.Frames(3);
  mama.statusCur = before;
  mama.object().SetPosition(home);
}

}  // namespace

void RoomTest::Room(const std::string& children, const std::string& script) {
  Assets::Get().Provide("prefabs/fixture", R"(
byHeight: true
Level:
  idLevel: LV001
  listCase: [[L1, Win, None, [S1]], [L2, Fail, None, [S2]]]
  steps:
    S1: [[-20, -3], [NotFindTest]]
    S2: [[-20, -3], [FoundTest]]
    S3: [[1, -1], [], S4]
    S4: [[3, -2], [], S3]
    S5: [[-1, -1], [], S6]
    S6: [[8, -1], [], S5])");
  // Doubled braces come out as single ones: the children "a: 1" with the default script give
  // {prefab: fixture, Level: {}, children: {a: 1}}.
  Assets::Get().Provide(
      "Levels/LV001",
      fmt::format("{{prefab: fixture, Level: {}, children: {{{}}}}}", script, children));
  // The first room of a test enters through the pilot; a later one finds a manager in place and
  // reloads the level, which picks up the content just provided.
  if (GameManager::THIS) {
    LoadCurrentLevel();
    pilot.WaitForLoad();
  } else {
    pilot.EnterLevel(1);
  }
  // Sounds and events from loading, or from the room before, must not satisfy a check in this one.
  heard.clear();
  posted.clear();
  for (int id = 0; id < CountOf<EventID>(); ++id) {
    EventDispatcher::Instance().RegisterListener(
        EventID{id}, Manager(), [this, id](const EventParam&) { posted.push_back(EventID{id}); });
  }
}

// Tells whether the target took the item, judged by whether more slots have stopped being live
// than before the drag. The count is taken after the item is supplied, so that the pickup cannot
// distort it.
bool RoomTest::Drop(EnumObject item, const std::string& target, const std::string& past) {
  if (!Has(item)) {
    Manager().PopupPickup(item);
    pilot.TakeItems();
  }
  std::vector<Vec2> via;
  if (!past.empty()) {
    via = Pilot::WayPast(item, Pilot::Find(target), Pilot::Find(past));
    if (via.empty()) throw PilotError("no way past " + past);
  }
  const auto used = [] {
    return std::ranges::count_if(Manager().listDragObjects,
                                 [](const auto& slot) { return !slot->IsLive(); });
  };
  const auto before = used();
  pilot.Drag(item, target, via);
  return used() > before;
}

// A move returns true once done and reports trouble by throwing. A check returns its outcome and,
// where there is a value to show, leaves it in `found` for the message. Verbs are matched before
// object names, so an object called "wait" could not be checked here.
bool RoomTest::Holds(const std::vector<std::string>& words, std::string& found) {
  const std::string& first = words.at(0);
  if (first == "blocked" || first == "free") return Manager().CanClick() == (first == "blocked");
  if (first == "take") return pilot.TakeItems(), true;

  const std::string& second = words.at(1);
  if (first == "tap") return pilot.Tap(second), true;
  if (first == "wait") return pilot.Pass(std::stod(second)), true;
  if (first == "post") return PostEvent(Named<EventID>(second)), true;
  if (first == "touch")
    return Touch(pilot, Named<EnumAction>(second), Pilot::Find(words.at(2))), true;
  if (first == "drop" || first == "refuses") {
    const std::string past = words.size() > 4 && words[3] == "past" ? words[4] : "";
    // Both words perform the drag. "drop" holds if the item was used, "refuses" if it was not.
    return Drop(Named<EnumObject>(second), words.at(2), past) == (first == "drop");
  }
  if (first == "has" || first == "lacks") return Has(Named<EnumObject>(second)) == (first == "has");
  if (first == "heard") return Heard(Named<Clip>(second));
  if (first == "posted") return std::ranges::count(posted, Named<EventID>(second)) > 0;
  if (first == "case") return (found = NameOf(Manager().idListStepChoose)) == second;
  if (second == "is") return (found = StateOf(first)) == words.at(2);

  const Object& object = Pilot::Find(first);
  if (second == "shown" || second == "hidden") return object.IsShown() == (second == "shown");
  if (second == "looks") return (found = Ref(object.Get<Animator>())->State()) == words.at(2);
  if (second != "at") throw PilotError("no such line");
  const Vec2 at = object.Position().xy();
  found = fmt::format("{} {}", at.x, at.y);
  // The distance must stay under 0.05: for "X at 1 3", an object at (1.03, 3) holds, but one at
  // (1.04, 3.04) is about 0.057 away and does not.
  return (at - Vec2{std::stof(words.at(2)), std::stof(words.at(3))}).Length() < 0.05f;
}

void RoomTest::Play(const std::string& script) {
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line, ';');) {
    std::istringstream stream(line);
    // Splits at any white space, so scripts may be indented and wrapped. A trailing ';' can leave
    // a line without words, which is skipped.
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    std::string found = "otherwise";
    try {
      // A line with too few words throws from at(), and a malformed number from the conversion;
      // both end up in the message.
      if (words.empty() || Holds(words, found)) continue;
    } catch (const std::exception& error) {
      found = error.what();
    }
    // Leaves Play at once, as later lines build on this one. PlayAll still goes on to its next
    // scene, which gets a fresh room.
    FAIL() << "at '" << line << "', found " << found << "\n  in: " << script;
  }
}

void RoomTest::PlayAll(std::initializer_list<Scene> scenes) {
  for (const auto& [children, script] : scenes) {
    SCOPED_TRACE(children);
    Room(children);
    Play(script);
  }
}

}  // namespace tarnwick
