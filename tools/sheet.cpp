/*
 * Turns prefab names, or the word icons, into one PNG of captioned pictures. MakeSheet expands
 * each name into cells, picks the wanted page, then has each cell photographed, captioned and
 * tiled. A Model builds a cell's object in the shared world, poses it by moving the shared clock
 * by hand, and takes it out again when it goes out of scope. Stepping one model steps the
 * animators of all, so models are kept short-lived and the order in which they are made matters.
 */
#include <algorithm>

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/anim/look.h"
#include "engine/content/loader.h"
#include "engine/content/registry.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/core/session.h"
#include "game/level/interactive.h"
#include "tools/commands.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

constexpr Color kPaper{0.86f, 0.91f, 0.9f};

struct Layout {
  int columns, rows;
  Vec2 cell;
};
// Cell sizes are in pixels. A page holds 6 * 4 = 24 states or 10 * 6 = 60 icons.
constexpr Layout kStates{6, 4, {330, 370}}, kIcons{10, 6, {180, 180}};

/// One thing to picture.
struct Cell {
  std::string name, label;
  /// What to build, in YAML.
  std::string description;
  /// The animator state to show. With none, the prefab's own code chooses as it starts.
  std::string state;
};

Animator* AnimatorIn(Object& root) {
  Animator* first = nullptr;
  root.ForEachInTree([&](Object& object) { first = first ? first : object.Get<Animator>(); });
  return first;
}

/// Seconds into a state. For a puppet, the key of its clip that is least like standing still.
float TellingMoment(const AnimatorState& state) {
  constexpr float kUnderWay = 0.6f;  // Particles have had time to appear.
  const Look* look = state.own.look.get();
  if (!look || !look->clip || look->speed <= 0) return kUnderWay;
  const PuppetClip& clip = *(look->arms ? look->arms : look->clip);
  const auto strain = [](const PuppetClip::Key& key) {
    float sum = 0;
    for (const float value : key.pose.values) sum += std::abs(value);
    return sum;
  };
  // Only keys from the repeat index on are searched, as the whole periods added below are counted
  // from there.
  const auto first = clip.keys.begin() + static_cast<std::ptrdiff_t>(clip.repeat.value_or(0));
  const auto key = std::ranges::max_element(first, clip.keys.end(), {}, strain);
  float moment = key->time / look->speed;
  // A clip that ends on its strongest key may be shown later than that key, so it waits for the
  // particles. An earlier key has to be hit exactly.
  if (!clip.repeat) return key + 1 == clip.keys.end() ? std::max(moment, kUnderWay) : moment;

  const float period = (clip.keys.back().time - first->time) / look->speed;
  // A loop of no length would never carry the moment forward. Otherwise whole periods keep the
  // pose and only add time: a key at 0.2 s in a loop of 0.3 s is shown at 0.8 s.
  if (period <= 0) return std::max(moment, kUnderWay);
  while (moment < kUnderWay) moment += period;
  return moment;
}

/// A cell's object, posed, for as long as this lives. No frame runs, so neither does the game.
class Model {
 public:
  explicit Model(const Cell& cell)
      : root(Build(Yaml::Parse(cell.description, cell.name), cell.name)) {
    // Its code looks for a level and for the girl, and there are none here.
    const log::Redirect mute([](log::Level, const std::string&) {});
    root.SetActive(true);
    // A named state is set by Preview below, so start code runs only for a cell without one.
    if (cell.state.empty()) World::Get().StartNewComponents();
    Clock& clock = Clock::Get();
    // The first step passes no time, so `looks` is read before the clock moves on to the telling
    // moment.
    clock.delta = 0;
    Animator::StepAll();
    root.SetActive(true);

    Animator* animator = AnimatorIn(root);
    const AnimatorState* state =
        animator ? animator->controller().Find(cell.state.empty() ? animator->State() : cell.state)
                 : nullptr;
    if (state && !cell.state.empty()) animator->Preview(*state);
    // One digit for each object in tree order, then the state's name: three objects with the
    // second hidden, in state "open", give "101open".
    root.ForEachInTree([&](const Object& object) { looks += object.IsShown() ? '1' : '0'; });
    if (state) looks += state->name;

    clock.delta = state ? TellingMoment(*state) : 1;
    clock.time += clock.delta;
    clock.realTime += clock.delta;
    clock.frame += 2;  // Or a puppet would blend from the cell before.
    Animator::StepAll();
  }
  ~Model() {
    // Removed at once, so that the next model is built in a world without this one.
    root.Destroy();
    World::Get().RemoveDestroyed();
  }

  Object& root;
  /// The same for two models of a prefab that look the same.
  std::string looks;
};

/// Each state of its animator, and each state of its class that shows something more.
std::vector<Cell> StatesOf(const std::string& prefab) {
  const std::string plain = fmt::format("{{prefab: {}}}", prefab);
  std::vector<Cell> cells, statuses;
  {
    // Lives only in this block, so it is gone before the models that compare looks are built. The
    // cells keep copies of its names.
    const Model model({prefab, "", plain});
    if (const Animator* animator = AnimatorIn(model.root)) {
      for (const AnimatorState& state : animator->controller().states)
        cells.push_back({prefab, state.name, plain, state.name});
    }
    if (const auto* thing = model.root.Get<Interactive>(); thing && thing->StateNames()) {
      for (const std::string_view status : thing->StateNames()->values) {
        // Prefab P of class C with status s becomes {prefab: P, C: {statusCur: s}}; the doubled
        // braces are fmt's escape for single ones.
        statuses.push_back({prefab, fmt::format("statusCur {}", status),
                            fmt::format("{{prefab: {}, {}: {{statusCur: {}}}}}", prefab,
                                        ClassName(typeid(*thing)), status)});
      }
    }
  }
  // Animator states are all kept, even if two look alike. A status is added only if its looks are
  // new, so the first of several alike stands for the rest.
  std::set<std::string> seen;
  for (const Cell& cell : cells) seen.insert(Model(cell).looks);
  for (const Cell& cell : statuses) {
    if (seen.insert(Model(cell).looks).second) cells.push_back(cell);
  }
  if (cells.empty()) cells.push_back({prefab, "", plain});
  return cells;
}

std::vector<Cell> Icons() {
  std::vector<Cell> cells;
  for (const std::string& file : Assets::Get().List("art/items", ".svg")) {
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string item = file.substr(file.rfind('/') + 1);
    cells.push_back({item, "", fmt::format("{{Sprite: items/{}}}", item)});
  }
  return cells;
}

Bitmap Photograph(Renderer& renderer, const Cell& cell, Vec2 size, bool guides) {
  // She is first, because posing one model moves on those that are already there.
  std::optional<Model> girl;
  if (guides) girl.emplace(Cell{"girl", "", "{prefab: Shine}"});
  const Model model(cell);
  Rect area = DrawnBounds(model.root);
  if (guides) {
    // The frame also takes in what draws nothing: a collider by its bounds, any other object by a
    // unit square about its position.
    model.root.ForEachInTree([&](const Object& object) {
      const auto* collider = object.Get<Collider>();
      area =
          area.Union(collider ? collider->Bounds() : Rect::Around(object.Position().xy(), {1, 1}));
    });
    const Object* stand = model.root.Find("stand");
    girl->root.SetPosition({area.min.x - 0.8f, stand ? stand->Position().y : 0, 0});
    area = area.Union(DrawnBounds(girl->root));
  }
  // The fixed 0.1 keeps the area from being empty when nothing is drawn, as RoomShot divides by
  // its width.
  area = Rect::Around(area.Centre(), area.Size() * 1.06f + Vec2{0.1f, 0.1f});
  Shot shot = RoomShot(WithShape(area, size), static_cast<int>(size.x));
  shot.backdrop = kPaper;
  // Drops RoomShot's filter, which leaves out canvas strokes.
  shot.includes = nullptr;
  Sketch sketch(renderer, shot);
  if (guides) sketch.Guides(model.root);
  return sketch.bitmap;
}

}  // namespace

Report MakeSheet(const Setup& setup, const std::vector<std::string>& names,
                 const SheetOptions& options, const std::string& file) {
  return Collect([&](Report& report) {
    if (!file.ends_with(".png")) throw std::runtime_error("expected the last name to end in .png");
    const Session session(setup.engine);
    Renderer renderer;
    std::vector<Cell> cells;
    for (const std::string& name : names) {
      try {
        // The copy starts only once the whole list is made, so a name whose content fails adds no
        // cells, and the names after it still get their turn.
        std::ranges::copy(name == "icons" ? Icons() : StatesOf(name), std::back_inserter(cells));
      } catch (const ContentError& error) {
        report.Fail(error.what());
      }
    }

    // Icons mixed with prefabs get the large cells.
    const Layout layout = names == std::vector<std::string>{"icons"} ? kIcons : kStates;
    const size_t perPage = static_cast<size_t>(layout.columns) * layout.rows;
    // Rounds up: 25 cells at 24 a page make 2 pages. Pages count from 1, so page 2 starts at index
    // 24, and page 0 takes every cell.
    const size_t pages = (cells.size() + perPage - 1) / perPage;
    const size_t first = options.page ? (options.page - 1) * perPage : 0;
    const size_t end = std::min(cells.size(), options.page ? first + perPage : cells.size());
    report.summary = fmt::format("{} cells, {} pages", cells.size(), pages);
    if (first >= end) throw std::runtime_error("there is nothing on that page");

    std::vector<Bitmap> pictures;
    for (size_t i = first; i < end; ++i) {
      const Cell& cell = cells[i];
      std::string label = cell.label.empty() ? cell.name : cell.name + ": " + cell.label;
      if (options.noLabels) {
        // Numbers run on through the pages: the first cell on page 2 of the states is 25.
        report.Say(fmt::format("{} {}", i + 1, label));
        label = std::to_string(i + 1);
      }
      pictures.push_back(
          Captioned(Photograph(renderer, cell, layout.cell, options.guides), {label}));
    }
    Save(Tiled(pictures, layout.columns), file);
  });
}

}  // namespace tarnwick
