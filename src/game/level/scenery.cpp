#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/draw/sprite.h"
#include "engine/scene/world.h"

namespace tarnwick {

/// Furnishes a level with pictures that nothing can touch, a line each:
///
///     Scenery:
///       standing: [[bed_bed, -3.1, -1.6], [bed_lamp, 2, 1, {scale: 0.8, flip: true, z: -2}]]
///       flat: [[bed_rug_round, 0, -3.4]]
class Scenery : public Component {
  struct Piece {
    struct Options {
      void Declare(Fields& f) {
        f.Optional(FIELD(scale));
        f.Optional(FIELD(flip));
        f.Optional(FIELD(z));
      }
      Vec2 scale{1, 1};
      bool flip = false;
      /// Its height on the screen, unless given.
      std::optional<float> z;
    };

    void Declare(Fields& f) {
      f.Required(FIELD(name));
      f.Required("x", at.x);
      f.Required("y", at.y);
      f.Optional(FIELD(options));
    }
    Yaml name;
    Vec2 at;
    Options options;
  };

  void Declare(Fields& f) override {
    std::vector<Piece> standing, flat;
    f.Optional(FIELD(standing));
    f.Optional(FIELD(flat));
    for (const Piece& piece : standing) Place(piece, Layer::Object);
    for (const Piece& piece : flat) Place(piece, Layer::Floor);
  }

  /// A name without a folder is one of art/scenery.
  void Place(const Piece& piece, Layer layer) {
    const std::string& name = piece.name.Text();
    Object& placed = World::Get().Create(name, &object());
    placed.localPosition = {piece.at,
                            piece.options.z.value_or(layer == Layer::Floor ? 0 : piece.at.y)};
    placed.localScale = piece.options.scale * Vec2{piece.options.flip ? -1.f : 1.f, 1};
    auto& sprite = placed.Add<Sprite>();
    sprite.layer = layer;
    try {
      sprite.picture =
          Assets::Get().Load<Picture>(name.find('/') == name.npos ? "scenery/" + name : name);
    } catch (const ContentError& error) {
      piece.name.Fail(error.what());
    }
  }
};

REGISTER(Scenery);

}  // namespace tarnwick
