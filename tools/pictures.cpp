#include <filesystem>

#include "base/files.h"
#include "engine/content/files_used.h"
#include "engine/core/clock.h"
#include "game/characters/family/mama.h"
#include "game/level/game_manager.h"
#include "game/level/level.h"
#include "game/player/player_controller.h"
#include "tools/commands.h"
#include "tools/picture_story.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"
#include "tools/stamp.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr Vec2 kThumbSize{400, 320}, kResultSize{680, 528};
/// Both screens of a room, short of the very top and bottom, which the player never sees.
constexpr Rect kRoom{{-5.06f, -7}, {15.18f, 8.5f}};
constexpr float kClosest = 6.5f, kMargin = 0.4f;

using Cast = std::vector<const Object*>;

/// The box around those of `cast` that the player can see, with a margin.
std::optional<Rect> Around(const Cast& cast) {
  std::optional<Rect> box;
  for (const Object* object : cast) {
    if (!object || !object->IsShown()) continue;
    const Rect drawn = DrawnBounds(*object);
    const Rect bounds = Rect::Around(drawn.Centre(), drawn.Size() + Vec2{kMargin, kMargin} * 2);
    if (VisibleArea().Contains(bounds.Centre())) box = bounds.Union(box.value_or(bounds));
  }
  return box;
}

/// `area`, moved as little as it takes for the smaller of the two to lie within the larger.
Rect Aligned(Rect area, Rect with) {
  const auto nudge = [](float a, float b) {
    return std::clamp(0.f, std::min(a, b), std::max(a, b));
  };
  const Vec2 low = with.min - area.min, high = with.max - area.max;
  return Rect::Around(area.Centre() + Vec2{nudge(low.x, high.x), nudge(low.y, high.y)},
                      area.Size());
}

/// All of `people`, and as much of `things` as a screen's width allows, unless the author knows
/// better.
Rect Frame(const Cast& people, const Cast& things, const Framing& framing, Vec2 size) {
  const Rect core = Around(people).value_or(Around(things).value_or(VisibleArea()));
  const Rect all = core.Union(Around(things).value_or(core));
  const auto widthFor = [&](Rect area) { return WithShape(area, size).Size().x; };
  const float width = framing.width.value_or(
      std::max(widthFor(core), std::clamp(widthFor(all), kClosest, VisibleArea().Size().x)));
  Rect area = Rect::Around(framing.at.value_or(all.Centre()),
                           size / size.x * std::min(width, kRoom.Size().x));
  if (!framing.at) area = Aligned(area, core);
  return Aligned(area, kRoom);
}

Bitmap Photograph(Renderer& renderer, Rect area, Vec2 size) {
  return renderer.Capture(RoomShot(area, static_cast<int>(size.x)));
}

/// The girl among all there is to touch on the first screen, which gives nothing away.
Bitmap Thumbnail(const Setup& setup, int level, const Framing& framing) {
  const Playthrough game(setup.engine, level);
  Cast things;
  for (const auto& target : Playthrough::Targets()) things.push_back(target.second);
  Renderer renderer;
  return Photograph(renderer, Frame({&Girl().object()}, things, framing, kThumbSize), kThumbSize);
}

/// The punch line of `route`, at `frame`, which a rehearsal has shown to be the moment. Judges
/// whether it tells the route's story.
Bitmap PunchLine(const Setup& setup, int level, const std::string& name, const Route& route,
                 const Framing& framing, int64_t frame, Report& report) {
  Playthrough game(setup.engine, level);
  PictureStory story(LevelName(level) + " " + name, route);
  Ref<Object> prop;
  Bitmap picture;
  game.onMove = [&](const Move& move) {
    if (!move.target.empty()) prop = &Pilot::Find(move.target);
  };
  game.pilot().onFrame = [&] {
    if (picture.width > 0 || Clock::Get().frame < frame) return;
    const Rect area = Frame({&Girl().object(), &Searcher().object()}, {prop}, framing, kResultSize);
    Renderer renderer;
    picture = Photograph(renderer, area, kResultSize);
    story.Judge(renderer, area, prop.get(), report);
  };
  game.Follow(route);
  return picture;
}

void RenderLevel(const Setup& setup, int level, const fs::path& folder, Report& report) {
  const auto write = [&](const Bitmap& picture, const std::string& address) {
    const std::string file = folder / "art" / (address + ".png");
    Save(picture, file);
    FilesUsed::Get().paths.insert(file);
  };
  const Playbook book = Playbook::Of(level, setup.engine);
  write(Thumbnail(setup, level, book.thumb), fmt::format("thumb/{}", level));

  std::set<std::string> done{NameOf(EnumIdSpriteResult::None)}, owed;
  for (const auto& [name, route] : book.routes) {
    std::string id;
    int64_t lastFrame = 0;
    try {
      Playthrough rehearsal(setup.engine, level);
      rehearsal.Follow(route);
      id = NameOf(Manager().GetIdSpriteResult());
      for (const CaseStep& walk : Manager().levelCur->listCase)
        owed.insert(NameOf(walk.idSpriteResult));
      lastFrame = Clock::Get().frame - 1;
    } catch (const PilotError& error) {
      report.Fail(fmt::format("route {}: {}", name, error.what()));
      continue;
    }
    if (!done.insert(id).second) continue;
    const Framing framing = route.picture.value_or(book.picture);
    const int64_t frame = lastFrame - std::lround(framing.before / Engine::kFrameSeconds);
    write(PunchLine(setup, level, name, route, framing, frame, report), "result/" + id);
  }
  // The popup would look for a picture that was never made.
  for (const std::string& id : owed) {
    if (!done.contains(id))
      report.Fail(fmt::format("no route ends on {}, so it has no picture", id));
  }
}

/// A level's stamp lists what its pictures are drawn from, the pictures among them.
fs::path StampFile(int level, const fs::path& folder) {
  return folder / "stamps" / LevelName(level);
}

void WriteStamp(int level, const fs::path& folder, const Code& code) {
  // Every level's hint is read at launch, and none of them shows.
  const auto otherHint = [&](const std::string& path) {
    return path.ends_with(".play.yaml") && !path.ends_with(LevelName(level) + ".play.yaml");
  };
  std::erase_if(FilesUsed::Get().paths, otherHint);
  std::erase_if(FilesUsed::Get().absent, otherHint);
  ReplaceFile(StampFile(level, folder), StampOf(code, FilesUsed::Get()));
}

bool IsUpToDate(int level, const fs::path& folder, const Code& code) {
  const auto stamp = ReadFile(StampFile(level, folder));
  return stamp && IsStillTrue(code, *stamp);
}

}  // namespace

Report RenderPictures(const Setup& setup, const std::string& folder) {
  const Code code = Code::OfThisTool();
  std::vector<int> stale = setup.levels;
  std::erase_if(stale, [&](int level) { return IsUpToDate(level, folder, code); });
  const auto results = IsolateEach(stale.size(), setup.jobs, [&](size_t i, Report& result) {
    FilesUsed files;
    fs::remove(StampFile(stale[i], folder));
    RenderLevel(setup, stale[i], fs::absolute(folder), result);
    if (!result.errors) WriteStamp(stale[i], folder, code);
  });

  Report report;
  for (size_t i = 0; i < stale.size(); ++i) {
    if (results[i].errors) report.Say(LevelName(stale[i]) + " FAILED");
    report.Add(results[i]);
  }
  report.summary = fmt::format("{} of {} levels pictured anew", stale.size(), setup.levels.size());
  return report;
}

}  // namespace tarnwick
