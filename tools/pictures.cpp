#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "engine/content/files_used.h"
#include "engine/core/clock.h"
#include "game/characters/family/mama.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"
#include "tools/commands.h"
#include "tools/playthrough.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr Vec2 kThumbSize{400, 320}, kResultSize{680, 528};
/// Both screens of a room, without the strips that the buttons and the bar always cover.
constexpr Rect kRoom{{-5.06f, -7}, {15.18f, 8.5f}};
constexpr float kClosest = 6.5f, kMargin = 0.4f;

/// Closes in on `subject`, unless the author knows better, and stays inside the room.
Bitmap Photograph(Rect subject, const Framing& framing, Vec2 size) {
  subject = Rect::Around(subject.Centre(), subject.Size() + Vec2{kMargin, kMargin} * 2);
  const float width = framing.width.value_or(std::max(kClosest, WithShape(subject, size).Size().x));
  const Vec2 half = size / size.x * std::min(width, kRoom.Size().y) / 2;
  const Vec2 wanted = framing.at.value_or(subject.Centre());
  const Vec2 centre{std::max(kRoom.min.x + half.x, std::min(wanted.x, kRoom.max.x - half.x)),
                    std::max(kRoom.min.y + half.y, std::min(wanted.y, kRoom.max.y - half.y))};
  return Renderer().Capture(RoomShot(Rect::Around(centre, half * 2), static_cast<int>(size.x)));
}

/// The box around those of `cast` that the player can see.
Rect Around(const std::vector<const Object*>& cast) {
  const Rect visible = VisibleArea();
  std::optional<Rect> box;
  for (const Object* object : cast) {
    if (!object || !object->IsShown()) continue;
    const Rect bounds = DrawnBounds(*object);
    if (visible.Contains(bounds.Centre())) box = bounds.Union(box.value_or(bounds));
  }
  return box.value_or(visible);
}

/// The girl among all there is to touch on the first screen, which gives nothing away.
Bitmap Thumbnail(const Setup& setup, int level, Framing framing) {
  const Playthrough game(setup.engine, level);
  std::vector<const Object*> cast;
  for (const auto& target : Playthrough::Targets()) cast.push_back(target.second);
  const Rect subject = Around(cast);
  if (!framing.width && WithShape(subject, kThumbSize).Size().x > VisibleArea().Size().x) {
    // Too much for one picture: the girl stays in, and what hangs high is lost.
    const float width = VisibleArea().Size().x;
    framing.width = width;
    framing.at = framing.at.value_or(
        Vec2{0, subject.min.y - kMargin + width * kThumbSize.y / kThumbSize.x / 2});
  }
  return Photograph(subject, framing, kThumbSize);
}

/// The punch line of `route`, at `frame`, which a rehearsal has shown to be the moment.
Bitmap PunchLine(const Setup& setup, int level, const Route& route, const Framing& framing,
                 int64_t frame) {
  Playthrough game(setup.engine, level);
  Ref<Object> prop;
  Bitmap picture;
  game.onMove = [&](const Move& move) {
    if (!move.target.empty()) prop = &Pilot::Find(move.target);
  };
  game.pilot().onFrame = [&] {
    if (picture.width > 0 || Clock::Get().frame < frame) return;
    picture =
        Photograph(Around({&Girl().object(), &Searcher().object(), prop}), framing, kResultSize);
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

  std::set<std::string> done{NameOf(EnumIdSpriteResult::None)};
  for (const auto& [name, route] : book.routes) {
    std::string id;
    int64_t lastFrame = 0;
    try {
      Playthrough rehearsal(setup.engine, level);
      rehearsal.Follow(route);
      id = NameOf(Manager().GetIdSpriteResult());
      lastFrame = Clock::Get().frame - 1;
    } catch (const PilotError& error) {
      report.Fail(fmt::format("route {}: {}", name, error.what()));
      continue;
    }
    if (!done.insert(id).second) continue;
    const Framing framing = route.picture.value_or(book.picture);
    const int64_t frame = lastFrame - std::lround(framing.before / Engine::kFrameSeconds);
    write(PunchLine(setup, level, route, framing, frame), "result/" + id);
  }
}

/// A level's stamp lists the files that went into its pictures, and the pictures themselves.
fs::path StampOf(int level, const fs::path& folder) { return folder / "stamps" / LevelName(level); }

void WriteStamp(int level, const fs::path& folder) {
  std::string list = fs::read_symlink("/proc/self/exe").string() + "\n";
  for (const std::string& path : FilesUsed::Get().paths) {
    // Every level's hint is read at launch, and none of them shows.
    if (!path.ends_with(".play.yaml") || path.ends_with(LevelName(level) + ".play.yaml"))
      list += path + "\n";
  }
  ReplaceFile(StampOf(level, folder), list);
}

bool IsUpToDate(int level, const fs::path& folder) {
  std::error_code missing;
  const auto stamped = fs::last_write_time(StampOf(level, folder), missing);
  std::ifstream list(StampOf(level, folder));
  for (std::string path; !missing && std::getline(list, path);) {
    if (fs::last_write_time(path, missing) > stamped) return false;
  }
  return !missing;
}

}  // namespace

Report RenderPictures(const Setup& setup, const std::string& folder) {
  std::vector<int> stale = setup.levels;
  std::erase_if(stale, [&](int level) { return IsUpToDate(level, folder); });
  const auto results = IsolateEach(stale.size(), setup.jobs, [&](size_t i, Report& result) {
    FilesUsed files;
    fs::remove(StampOf(stale[i], folder));
    RenderLevel(setup, stale[i], fs::absolute(folder), result);
    if (!result.errors) WriteStamp(stale[i], folder);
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
