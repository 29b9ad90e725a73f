/*
 * Checks what the painter lists and what the renderer puts on the screen. Order and wrapping are
 * read from the strokes of PaintWorld; positions, sizes and clipping are measured on captured
 * pixels. Screen coordinates run from the top left of a 1080 by 1920 picture, with y growing
 * downwards.
 */
#include <gtest/gtest.h>

#include "engine/draw/renderer.h"
#include "engine/ui/text.h"
#include "probe.h"

namespace tarnwick {
namespace {

class DrawTest : public ProbeTest {
 protected:
  void OnCanvas(const std::string& widgets) {
    Stage("ui: {Canvas: {}, children: {" + widgets + "}}");
  }

  // The text of each stroke in painting order. It follows the lettering of each one, so the stage
  // may hold nothing but text.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const Stroke& stroke : painter.PaintWorld()) lines.push_back(stroke.lettering->text);
    return lines;
  }

  /// The box around everything drawn, in screen pixels.
  static Rect Inked(Renderer& renderer) {
    const Bitmap bitmap = renderer.Capture({.zoom = 1});
    // The box starts inside out, from the far corner to zero, so the first pixel found sets all
    // its sides.
    Rect box{kScreenSize, {}};
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        // The top left pixel stands for the background, so nothing may be drawn there.
        if (bitmap.At(x, y) != bitmap.pixels[0])
          box = box.Union(Rect::Around({static_cast<float>(x), static_cast<float>(y)}, {}));
      }
    }
    return box;
  }

  Painter painter;
};

TEST_F(DrawTest, ThingsSortByLayerThenOrderThenDepthThenHierarchy) {
  Stage(
      R"(ui: {Canvas: {}, children: {g: {size: 9, Image: {}, OnTop: {}}, f: {size: 9, Image: {}}}},
           e: {z: 9, Sprite: {picture: ui/cell, layer: Player}},
           d: {z: 9, Sprite: {picture: ui/cell, order: 1}},
           b: {z: -1, Sprite: ui/cell}, c: {z: -1, Sprite: ui/cell}, a: {Sprite: ui/cell})");
  std::string order;
  for (const Stroke& stroke : painter.PaintWorld()) order += stroke.object->name;
  // The names spell the expected order, and the stage lists most of them out of it. "d" is the
  // deepest but its order of 1 puts it after "c"; "b" and "c" tie on all counts and keep the order
  // of the hierarchy.
  EXPECT_EQ(order, "abcdefg");
}

TEST_F(DrawTest, TextWrapsShrinksAndIsTypedByWholeLetters) {
  OnCanvas("label: {size: [300, 200], Text: {size: 50}}");
  Text& label = The<Text>("ui.label");
  label.Animate().Type(label, "Giấu bài kiểm tra đi", 1);
  EXPECT_TRUE(Lines().empty());
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    for (const auto& line : Lines()) {
      // In UTF-8 a byte of 0xC0 or more begins a letter of several bytes, so a line ending in one
      // was cut inside a letter.
      EXPECT_LT(static_cast<unsigned char>(line.back()), 0xC0) << "half a letter: " << line;
    }
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Giấu bài", "kiểm tra đi"}));

  // One word offers no place to wrap, so the lettering shrinks below its 50. Sixty letters are too
  // many even for that, which shows that shrinking has a limit.
  label.SetText("Unbreakable!!");
  EXPECT_TRUE(label.Fits());
  EXPECT_LT(painter.PaintWorld()[0].lettering->size, 50);
  label.SetText(std::string(60, 'W'));
  EXPECT_FALSE(label.Fits());
}

TEST_F(DrawTest, MarksAboveAndBelowDoNotShiftTheBaseline) {
  OnCanvas("label: {size: [900, 300], Text: {size: 100, outline: 6}}");
  Renderer renderer;
  const auto inked = [&](const char* text) {
    The<Text>("ui.label").SetText(text);
    return Inked(renderer);
  };
  const Rect plain = inked("HEH"), above = inked("HỂH"), below = inked("HẸH");
  EXPECT_NEAR(plain.Centre().x, 540, 3);
  EXPECT_NEAR(plain.Centre().y, 960, 4);
  // The lower edge is the foot of the letters. Marks above may raise the top, but must leave the
  // foot where it was, and the dot below must leave the top.
  EXPECT_NEAR(above.max.y, plain.max.y, 1);
  EXPECT_LT(above.min.y, plain.min.y - 25);
  EXPECT_NEAR(below.min.y, plain.min.y, 1);
}

TEST_F(DrawTest, LetteringKeepsItsSizeWhenItSharesPixelsWithAnother) {
  OnCanvas(
      "small: {size: 900, scale: 2, Text: {text: H, size: 50}}, large: {size: 900, active: false, "
      "Text: {text: H, size: 100}}");
  Renderer renderer;
  // Size 50 at scale 2 comes out as tall as size 100 at scale 1, so the two can share pixels. The
  // large label is inactive until the small one has been measured.
  const float doubled = Inked(renderer).Size().y;
  At("ui.small").SetActive(false);
  At("ui.large").SetActive(true);
  EXPECT_NEAR(Inked(renderer).Size().y, doubled, 1);
}

TEST_F(DrawTest, AMaskClipsItsChildren) {
  OnCanvas("window: {size: [200, 100], Mask: {}, children: {sheet: {size: 900, Image: {}}}}");
  Renderer renderer;
  // The window is 200 by 100 around (540, 960), so its pixels run from 440 to 639 and from 910 to
  // 1009, both ends included.
  EXPECT_EQ(Inked(renderer), (Rect{{440, 910}, {639, 1009}}));
}

}  // namespace
}  // namespace tarnwick
