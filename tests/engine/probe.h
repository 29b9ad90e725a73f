#pragma once

#include <string>
#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "support/engine_test.h"

namespace tarnwick {

/// Writes down what the engine calls on it, as "object.step ".
class Probe : public Component {
 public:
  static inline std::string heard;
  static void Note(const Component& who, const std::string& step) {
    heard += who.object().name + "." + step + " ";
  }

  void Declare(Fields& f) override;
  void Awake() override { NoteIf(life, "awake"); }
  void Start() override { NoteIf(life, "start"); }
  void OnDestroy() override { NoteIf(life, "destroy"); }
  void Update() override { NoteIf(frames, "update"); }
  void LateUpdate() override { NoteIf(frames, "late"); }
  void OnTriggerStay(Object&) override { NoteIf(frames, "stay"); }
  void OnTriggerEnter(Object& visitor) override { Note(*this, "enter:" + visitor.name); }
  void OnTriggerExit(Object& visitor) override { Note(*this, "exit:" + visitor.name); }
  void OnTap() override { Note(*this, "tap"); }
  void Ping() { Note(*this, "ping"); }
  void Pong() { Note(*this, "pong"); }

  /// Which of the routine calls to write down too.
  bool life = false, frames = false;
  Ref<Probe> other;

 private:
  void NoteIf(bool wanted, const std::string& step) const {
    if (wanted) Note(*this, step);
  }
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() { Probe::heard.clear(); }

  /// What the probes have written since the last call.
  static std::string Heard() {
    if (!Probe::heard.empty()) Probe::heard.pop_back();
    return std::exchange(Probe::heard, "");
  }
  std::string HeardIn(int frames) {
    Frames(frames);
    return Heard();
  }
  /// Spawns `yaml` as the children of one root.
  void Stage(const std::string& yaml) { root = &Spawn("children: {" + yaml + "}"); }
  Object& At(const std::string& path) { return *Ref(root->Find(path)); }
  template <class T = Probe>
  T& The(const std::string& path) {
    return *Ref(At(path).Get<T>());
  }

  Ref<Object> root;
};

}  // namespace tarnwick
