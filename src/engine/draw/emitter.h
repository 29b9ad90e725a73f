#pragma once

#include <limits>
#include <vector>

#include "engine/draw/picture.h"

namespace tarnwick {

class Fields;
class Painter;

/// A stream of small pictures. Where each one is follows from the time alone, so nothing is
/// simulated or stored, and a stream that nobody draws costs nothing.
struct Emitter {
  struct Burst {
    void Declare(Fields& f);

    float time = 0;
    int count = 0;
  };
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  void Declare(Fields& f);
  /// Draws what is alive `age` seconds after the start, of all that was emitted before `until`.
  void Emit(Painter& painter, const Affine& place, Color color, double age,
            double until = kNever) const;

  /// Taken in turn.
  std::vector<Asset<Picture>> pictures;
  /// Particles a second.
  float rate = 0;
  /// They come round again every `duration` seconds.
  std::vector<Burst> bursts;
  float duration = 1;
  float lifetime = 1;

  /// Particles are born within this circle plus this box.
  float radius = 0;
  Vec2 box;
  /// The least and the most, in units a second.
  Vec2 speed;
  /// Degrees anticlockwise from the right, and the width of the fan around that.
  float direction = 90, spread = 0;
  float gravity = 0;
  /// The share of its speed that a particle has lost by the end of its life.
  float drag = 0;
  /// Each particle also goes round an ellipse with these radii, `turns` times in its life.
  Vec2 orbit;
  float turns = 1;

  /// At birth and at death.
  Vec2 size{1, 1};
  /// How much the size swells, once for each turn.
  float pulse = 0;
  /// The shares of its life spent fading in and fading out.
  Vec2 fade{0.1f, 0.3f};
  /// The most degrees a second, either way.
  float spin = 0;
  Color tint;
  /// Never drawn mirrored: for signs, such as a question mark.
  bool readable = false;

 private:
  void DrawParticle(Painter& painter, const Affine& place, Color color, uint64_t number,
                    float age) const;
};

}  // namespace tarnwick
