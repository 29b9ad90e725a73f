#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/texts.h"
#include "engine/draw/painter.h"
#include "engine/ui/canvas.h"

namespace tarnwick {

NAMED_ENUM(Align, Centre, Left, Right);

/// Text that wraps, and shrinks a little if it must, to fit its object's rectangle. Given a key it
/// follows the language; given literal text it shows just that.
class Text : public Widget {
 public:
  void Declare(Fields& f) override;
  void Draw(Painter& painter) const override;

  void SetKey(std::string key);
  void SetText(std::string text);
  /// Fills the "{NAME}" slots of a keyed text.
  void SetParameter(const std::string& name, const std::string& value);

  /// What it says now.
  std::string Content() const;
  /// False if even the smallest lettering allowed overflows the rectangle.
  bool Fits() const;

  /// The share of the letters that is drawn, for typing. The layout is that of the whole.
  float revealed = 1;

 private:
  struct Line {
    std::string whole;
    Lettering shown;
    Vec2 start;
  };
  struct Layout {
    Language language;
    Vec2 box;
    std::vector<Line> lines;
    bool fits = true;
  };

  Layout& Arranged() const;
  Layout Arrange(const std::string& text, float size) const;

  std::string key_, literal_;
  Texts::Parameters parameters_;
  Lettering style_{.size = 48, .outlineColor = {0.275f, 0.157f, 0.235f}};
  Align align_ = Align::Centre;
  mutable std::optional<Layout> layout_;
};

}  // namespace tarnwick
