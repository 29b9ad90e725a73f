#pragma once

#include <memory>
#include <vector>

#include "engine/content/assets.h"
#include "engine/draw/graphic.h"

namespace tarnwick {

struct Look;
class Picture;
struct Skin;

/// A cut-out character, facing right, with the object's origin between its feet.
///
/// Its pose follows from the clock when it is drawn, so it does nothing in a frame that is not.
class Puppet : public Drawing {
 public:
  Puppet();
  ~Puppet() override;
  /// The clips, skins and effects, which every puppet may come to need.
  static void Prefetch(const Yaml& fields);
  void Declare(Fields& f) override;
  void OnEnable() override;
  void Draw(Painter& painter) const override;

  /// Takes on `look`, blending into it if the last frame was drawn.
  void Show(Asset<Look> look);
  const Skin& skin() const;

 private:
  struct Motion;

  /// Works out `alsoWorn_` for the look now shown, once rather than in every frame.
  void Dress();

  /// The look it was given in content. Its skin and what it wears carry over to the others.
  Asset<Look> own_;
  Asset<Look> look_;
  /// What its own look wears, and what any look since has put on.
  std::vector<Asset<Picture>> worn_;
  /// Of those, what the look now shown does not wear itself.
  std::vector<Asset<Picture>> alsoWorn_;
  double shownAt_ = 0, clipStartedAt_ = 0;
  /// What the last frames drew, to smooth the next. Drawing updates it.
  std::unique_ptr<Motion> motion_;
};

}  // namespace tarnwick
