#include "tools/picture_story.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/draw/picture.h"
#include "engine/scene/world.h"
#include "game/characters/family/mama.h"
#include "game/level/bases.h"
#include "game/level/game_manager.h"
#include "game/player/player_controller.h"
#include "tools/sketch.h"

namespace tarnwick {
namespace {

/// Coarse pixels are enough to weigh a third of someone, and cheap.
constexpr int kMaskWidth = 200;
constexpr float kMostHidden = 1.f / 3;
/// In the world: what a picture's edges may shave off, and a soft outline.
constexpr float kEdge = 0.1f;
/// A few mask pixels are an outline touching an outline.
constexpr int kLeastOverlap = 4;
/// Of the test's own pixels, what counts as showing it.
constexpr float kSeen = 0.2f;

bool Is(const Stroke& stroke, std::string_view prefix) {
  return stroke.picture && stroke.picture->address.starts_with(prefix);
}

/// Particles that fly about a character, which may leave the picture or cross anyone.
bool IsParticle(const Stroke& stroke) { return Is(stroke, "fx/") && !Is(stroke, "fx/thought"); }
bool IsSign(const Stroke& stroke) {
  return Is(stroke, "fx/anger") || Is(stroke, "fx/thought") || Is(stroke, "fx/drop");
}
bool IsFaceOrThought(const Stroke& stroke) {
  if (!stroke.picture) return false;
  const std::string& address = stroke.picture->address;
  return address.starts_with("faces/") || address.starts_with("fx/thought") ||
         (address.starts_with("skins/") && address.ends_with("/head"));
}

using Only = std::function<bool(const Stroke&)>;

/// What the strokes that `only` lets through cover of `area`: one flag a pixel.
class Mask {
 public:
  Mask(Renderer& renderer, Rect area, const Only& only) {
    Shot shot = RoomShot(area, kMaskWidth);
    shot.backdrop = {0, 0, 0, 0};
    shot.includes = [&](const Stroke& stroke) {
      return stroke.rank.layer != Layer::Canvas && stroke.color.a > 0 && only(stroke);
    };
    bitmap_ = renderer.Capture(shot);
  }

  bool Covers(size_t i) const { return (bitmap_.pixels[i] & 0xFF) > 0x80; }
  size_t Size() const { return bitmap_.pixels.size(); }
  uint32_t Colour(size_t i) const { return bitmap_.pixels[i]; }
  int Count() const {
    int count = 0;
    for (size_t i = 0; i < Size(); ++i) count += Covers(i);
    return count;
  }

 private:
  Bitmap bitmap_;
};

/// Of what `alone` covers, the share that a picture with more in it draws otherwise.
float HiddenShare(const Mask& alone, const Mask& among) {
  const auto near = [](uint32_t a, uint32_t b) {
    for (int shift = 8; shift < 32; shift += 8) {
      if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 24)
        return false;
    }
    return true;
  };
  int own = 0, hidden = 0;
  for (size_t i = 0; i < alone.Size(); ++i) {
    if (!alone.Covers(i)) continue;
    ++own;
    hidden += !near(alone.Colour(i), among.Colour(i));
  }
  return own ? static_cast<float>(hidden) / static_cast<float>(own) : 0;
}

/// The characters in the world, by the names that routes use.
std::vector<std::pair<std::string, const Object*>> Characters() {
  std::vector<std::pair<std::string, const Object*>> found;
  for (Component* component : World::Get().components()) {
    if (!dynamic_cast<BaseCharacter*>(component)) continue;
    const Object& object = component->object();
    const std::string name = &object == &Girl().object()       ? "girl"
                             : &object == &Searcher().object() ? "mama"
                                                               : object.name;
    found.emplace_back(name, &object);
  }
  return found;
}

std::string StateOf(const Object& object) {
  const auto* character = object.Get<BaseCharacter>();
  return character ? character->StateName() : "";
}

/// Which screen of the room a place is on.
int ScreenOf(float x) { return x < VisibleArea().max.x ? 0 : 1; }

using Reasons = std::vector<std::pair<std::string, std::string>>;

}  // namespace

bool ShowsTest(const Picture& picture) {
  std::string name = picture.address;
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find("test") != std::string::npos;
}

PictureStory::PictureStory(std::string name, const Route& route)
    : name_(std::move(name)), route_(route) {
  for (const auto& [name, object] : Characters()) opening_[object] = StateOf(*object);
}

void PictureStory::Tell(Report& report, const std::string& what) const {
  report.Fail(fmt::format("{}: {}", name_, what));
}

void PictureStory::Judge(Renderer& renderer, Rect area, const Object* target, Report& report) {
  const auto characters = Characters();
  const auto nameOf = [&](const Object* object) {
    for (const auto& [name, character] : characters) {
      if (character == object) return name;
    }
    return target && object == target ? route_.moves.back().target : object->name;
  };
  // Each exception a route names must be used, or its reason has gone.
  std::map<const Reasons*, std::set<std::string>> used;
  const auto excused = [&](const Reasons& reasons, const std::string& name) {
    const bool named = std::ranges::any_of(reasons, [&](const auto& r) { return r.first == name; });
    if (named) used[&reasons].insert(name);
    return named;
  };

  // Who the story is about.
  std::vector<const Object*> subjects{&Girl().object()};
  const Object& mama = Searcher().object();
  if (mama.IsShown() && ScreenOf(mama.Position().x) == ScreenOf(area.Centre().x))
    subjects.push_back(&mama);
  if (target && target->IsShown() && std::ranges::find(subjects, target) == subjects.end())
    subjects.push_back(target);

  const Rect inner{area.min - Vec2{kEdge, kEdge}, area.max + Vec2{kEdge, kEdge}};
  for (const Object* subject : subjects) {
    const Rect body = DrawnBounds(*subject, [](const Stroke& stroke) {
      return stroke.shape == Stroke::Shape::Picture && stroke.rank.layer != Layer::Canvas &&
             !IsParticle(stroke);
    });
    // An empty box: it draws nothing that could be cut off.
    const bool inside =
        body.Size() == Vec2{} || (inner.Contains(body.min) && inner.Contains(body.max));
    if (!inside && !excused(route_.outside, nameOf(subject)))
      Tell(report, fmt::format("the picture cuts off {}", nameOf(subject)));
  }

  // Whom it shows changed, who must be seen too.
  for (const auto& [name, character] : characters) {
    const bool changed = opening_.contains(character) && opening_[character] != StateOf(*character);
    if (changed && character->IsShown() && area.Contains(character->Position().xy()) &&
        std::ranges::find(subjects, character) == subjects.end())
      subjects.push_back(character);
  }
  const auto fromAnyone = [&](const Stroke& stroke) {
    return std::ranges::any_of(characters,
                               [&](const auto& c) { return IsFrom(stroke, *c.second); });
  };
  for (const Object* subject : subjects) {
    const auto own = [&](const Stroke& s) { return IsFrom(s, *subject) && !IsParticle(s); };
    const Mask alone(renderer, area, own);
    if (alone.Count() == 0) continue;
    const Mask among(renderer, area, [&](const Stroke& s) {
      return own(s) || (fromAnyone(s) && !IsFrom(s, *subject) && !IsParticle(s));
    });
    const float hidden = HiddenShare(alone, among);
    if (hidden > kMostHidden && !excused(route_.covered, nameOf(subject))) {
      Tell(report, fmt::format("{} is {:.0f}% hidden by others", nameOf(subject), 100 * hidden));
    }
  }

  // Signs on someone else's face. Each one's face is drawn once, and only if a sign may land on it.
  std::map<const Object*, Mask> faces;
  const auto faceOf = [&](const Object& whose) -> const Mask& {
    if (const auto known = faces.find(&whose); known != faces.end()) return known->second;
    const auto only = [&](const Stroke& s) { return IsFrom(s, whose) && IsFaceOrThought(s); };
    return faces.try_emplace(&whose, renderer, area, only).first->second;
  };
  for (const auto& [name, character] : characters) {
    const Object& whose = *character;
    const Mask signs(renderer, area,
                     [&](const Stroke& s) { return IsFrom(s, whose) && IsSign(s); });
    if (signs.Count() == 0) continue;
    for (const auto& [otherName, other] : characters) {
      if (other == character) continue;
      const Mask& face = faceOf(*other);
      int overlap = 0;
      for (size_t i = 0; i < signs.Size(); ++i) overlap += signs.Covers(i) && face.Covers(i);
      if (overlap >= kLeastOverlap && !excused(route_.overlaps, name))
        Tell(report,
             fmt::format("a sign of {} lands on the face or thought of {}", name, otherName));
    }
  }

  // A win that shows the test tells the player that Mum has only to look.
  if (route_.ends == Ending::win) {
    const auto test = [](const Stroke& s) { return s.picture && ShowsTest(*s.picture); };
    const Mask alone(renderer, area, test);
    const Mask all(renderer, area, [](const Stroke&) { return true; });
    const bool seen = alone.Count() > 0 && HiddenShare(alone, all) < 1 - kSeen;
    if (seen && !route_.shown) Tell(report, "a win that shows the test in plain view");
    if (!seen && route_.shown)
      Tell(report, "'shown' says " + *route_.shown + ", but the picture does not show the test");
  }

  for (const auto& [field, reasons] : {std::pair{"outside", &route_.outside},
                                       {"covered", &route_.covered},
                                       {"overlaps", &route_.overlaps}}) {
    for (const auto& [name, reason] : *reasons) {
      if (!used[reasons].contains(name))
        Tell(report,
             fmt::format("'{}' says of {} that {}, but that no longer holds", field, name, reason));
    }
  }
}

}  // namespace tarnwick
