#include "engine/anim/clip.h"

#include <algorithm>
#include <atomic>

#include "engine/content/fields.h"

namespace tarnwick {
namespace {

NAMED_ENUM(SideName, near, far);

constexpr const char* kFolder = "puppets/clips";

/// How many libraries there are, for the threads that read ahead. They come and go on the main one.
std::atomic<int> librariesLoaded = 0;

/// All the clip files together, so that any of them can build on a pose from any other.
class Library {
 public:
  Library() { ++librariesLoaded; }
  ~Library() { --librariesLoaded; }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  static Asset<Library> Load(const std::string& folder) {
    auto library = std::make_shared<Library>();
    std::map<std::string, Yaml> clips;
    for (const std::string& file : Assets::Get().List(folder, ".yaml")) {
      Fields f(Assets::Get().Document(file));
      Gather(f, "poses", library->poses_);
      Gather(f, "clips", clips);
      f.Finish();
    }
    for (const auto& [name, clip] : clips) library->clips[name] = library->ReadClip(clip);
    return library;
  }

  std::map<std::string, PuppetClip> clips;

 private:
  static void Gather(Fields& f, std::string_view section, std::map<std::string, Yaml>& all) {
    Yaml entries;
    f.Optional(section, entries);
    for (const auto& [name, value] : entries.Entries()) {
      const auto [taken, isNew] = all.emplace(name.Text(), value);
      if (!isNew) name.Fail("that name is taken at " + taken->second.Where());
    }
  }

  /// Lays the poses named under `pose` over `pose`, and then the other fields.
  void ReadPose(Fields& f, Pose& pose, int depth = 0) const {
    constexpr int kDeepest = 16;
    Yaml bases;
    f.Optional("pose", bases);
    for (const Yaml& name : bases.IsScalar() ? std::vector{bases} : bases.Items()) {
      const auto base = poses_.find(name.Text());
      if (base == poses_.end()) name.Fail("there is no pose '" + name.Text() + "'");
      if (depth > kDeepest) name.Fail("this pose extends itself");
      Fields fields(base->second);
      ReadPose(fields, pose, depth + 1);
      fields.Finish();
    }
    pose.Declare(f);
  }

  PuppetClip ReadClip(const Yaml& source) const {
    PuppetClip clip;
    Fields f(source);
    Pose common;
    ReadPose(f, common);
    std::vector<std::pair<float, Yaml>> keys{{0, Yaml()}};
    float length = 0, repeat = 0;
    SideName hand = SideName::far;
    f.Optional(FIELD(keys));
    f.Optional(FIELD(length));
    f.Optional(FIELD(repeat));
    f.Optional(FIELD(hand));
    f.Optional("holding", clip.holding);
    f.Finish();
    clip.hand = hand == SideName::near ? kNear : kFar;

    if (keys.empty() || keys.front().first != 0) source.Fail("expected a first key at 0");
    for (const auto& [time, changes] : keys) {
      if (!clip.keys.empty() && time <= clip.keys.back().time)
        changes.Fail("expected keys in order of time");
      if (length > 0 && time == repeat) clip.repeat = clip.keys.size();
      Fields fields(changes);
      ReadPose(fields, clip.keys.emplace_back(PuppetClip::Key{time, common}).pose);
      fields.Finish();
    }
    if (length == 0) return clip;
    if (length <= clip.keys.back().time) source.Fail("expected a length beyond the last key");
    if (!clip.repeat) source.Fail("expected 'repeat' to be the time of a key");
    clip.keys.push_back({length, clip.keys[*clip.repeat].pose});
    return clip;
  }

  std::map<std::string, Yaml> poses_;
};

Asset<Library> LoadLibrary() { return Assets::Get().Load<Library>(kFolder); }

/// The speed through a key between two slopes. A joint that turns back comes to rest there and one
/// that carries on keeps moving, so a curve never swings past its keys.
float Tangent(float before, float after) {
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Asset<PuppetClip> PuppetClip::Load(const std::string& name) {
  const Asset<Library> library = LoadLibrary();
  const auto found = library->clips.find(name);
  if (found == library->clips.end())
    throw ContentError("there is no clip '" + name + "' under puppets/clips/");
  return {library, &found->second};
}

void PuppetClip::ReadAhead() {
  // Once made, the library holds what it needs of them.
  if (librariesLoaded > 0) return;
  for (const std::string& file : Assets::Get().List(kFolder, ".yaml")) Assets::Get().Document(file);
}

std::vector<std::string> PuppetClip::Names() {
  std::vector<std::string> names;
  const Asset<Library> library = LoadLibrary();
  for (const auto& [name, clip] : library->clips) names.push_back(name);
  return names;
}

Pose PuppetClip::Sample(double time, const Physique& physique) const {
  const size_t last = keys.size() - 1;
  if (repeat && time >= keys[last].time) {
    const double start = keys[*repeat].time;
    time = start + std::fmod(time - start, keys[last].time - start);
  }
  const auto pose = [&](size_t key) { return keys[key].pose.FittedTo(physique); };
  const auto after = std::ranges::upper_bound(keys, std::max(time, 0.0), {}, &Key::time);
  if (after == keys.end()) return pose(last);

  // A span runs from the key of its number to the next; those beyond the ends stand still.
  using Slopes = std::array<float, Pose::kChannels>;
  const auto slopes = [&](size_t span) {
    Slopes result{};
    if (span >= last) return result;
    const Pose from = pose(span), to = pose(span + 1);
    for (int c = 0; c < Pose::kChannels; ++c)
      result[c] = (to[c] - from[c]) / (keys[span + 1].time - keys[span].time);
    return result;
  };
  const size_t span = after - keys.begin() - 1;
  const Slopes before = slopes(span == repeat ? last - 1 : span == 0 ? last : span - 1);
  const Slopes during = slopes(span);
  const Slopes next = slopes(span + 1 == last ? repeat.value_or(last) : span + 1);

  const float seconds = after->time - keys[span].time;
  const float t = (static_cast<float>(time) - keys[span].time) / seconds;
  Pose result = pose(span);
  for (int c = 0; c < Pose::kChannels; ++c) {
    const float leaving = Tangent(before[c], during[c]), arriving = Tangent(during[c], next[c]);
    result[c] += seconds * (during[c] * t * t * (3 - 2 * t) +
                            t * (1 - t) * (leaving * (1 - t) - arriving * t));
  }
  return result;
}

}  // namespace tarnwick
