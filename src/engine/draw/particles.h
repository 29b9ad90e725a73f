#pragma once

#include "engine/draw/emitter.h"
#include "engine/draw/graphic.h"

namespace tarnwick {

/// Smoke, spray, confetti and the like. The particles move with the object.
class Particles : public Drawing, public Emitter {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override;
  void Draw(Painter& painter) const override;

  /// Starts afresh, even if it is playing.
  void Play();
  /// Emits no more; what is in the air lives out its life.
  void Stop();
  /// Still emitting, or something is still in the air.
  bool IsPlaying() const;

  /// Plays whenever its object is shown.
  bool playOnStart = true;
  /// Otherwise it emits for one `duration`.
  bool loop = true;

 private:
  double Age() const;

  double startedAt_ = 0;
  /// The age at which emission ends.
  double until_ = -kNever;
};

}  // namespace tarnwick
