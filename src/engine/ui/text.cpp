/*
 * Wraps, shrinks, aligns and reveals a text. `Arranged` keeps the finished layout and rebuilds it
 * when the language or the box changes, or when a setter has dropped it. `Draw` then writes as
 * much of its lines as `revealed` allows.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <sstream>

#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/draw/font.h"

namespace tarnwick {
namespace {

constexpr float kSmallestShare = 0.65f;
constexpr float kShrinkStep = 0.05f;

// Fills each line with as many words as fit. Runs of spaces become one, an empty paragraph stays
// as an empty line, and a word wider than `width` gets a line to itself, unbroken.
std::vector<std::string> Wrap(const std::string& text, float size, float width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    lines.emplace_back();
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
      const std::string longer = lines.back() + " " + word;
      if (lines.back().empty()) {
        lines.back() = word;
      } else if (Font::Get().Width(longer, size) <= width) {
        lines.back() = longer;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

}  // namespace

REGISTER(Text);

void Text::Declare(Fields& f) {
  // Only a default: `Widget::Declare` below may replace it with the declared colour.
  color = style_.outlineColor;
  if (f.Optional("key", key_) && !Texts::Get().Has(key_)) {
    f.source().Fail("there is no text '" + key_ + "'");
  }
  f.Optional("text", literal_);
  f.Optional("size", style_.size);
  f.Optional("outline", style_.outline);
  f.Optional("outlineColor", style_.outlineColor);
  f.Optional("align", align_);
  Widget::Declare(f);
  if (style_.size < 1 || style_.outline < 0 || style_.outline > style_.size) {
    f.source().Fail("expected a size of at least 1, and an outline thinner than that");
  }
}

void Text::SetKey(std::string key) {
  key_ = std::move(key);
  // `Arranged` compares only language and box, so a change of words has to drop the layout itself.
  layout_.reset();
}

void Text::SetText(std::string text) {
  literal_ = std::move(text);
  // An empty key makes `Content` use the literal, and setting it drops the layout too.
  SetKey("");
}

void Text::SetParameter(const std::string& name, const std::string& value) {
  std::erase_if(parameters_, [&](const auto& parameter) { return parameter.first == name; });
  parameters_.emplace_back(name, value);
  layout_.reset();
}

std::string Text::Content() const {
  return key_.empty() ? literal_ : Texts::Get().Translate(key_, parameters_);
}

bool Text::Fits() const { return Arranged().fits; }

Text::Layout Text::Arrange(const std::string& text, float size) const {
  Layout layout{Texts::Get().language, object().size};
  const auto lines = Wrap(text, size, layout.box.x);
  const float pitch = size * Font::kLineSpacing;
  // From the first line to the last: three lines with a pitch of 24 span 48 and lie at 24, 0 and
  // -24.
  const float span = pitch * (static_cast<float>(lines.size()) - 1);
  layout.fits = span + size <= layout.box.y;

  float y = span / 2;
  for (const std::string& line : lines) {
    const float width = Font::Get().Width(line, size), spare = layout.box.x - width;
    // Catches a single word too wide for the box, which wrapping cannot help.
    layout.fits &= spare >= 0;
    const float indent = align_ == Align::Left ? 0 : align_ == Align::Right ? spare : spare / 2;
    Lettering lettering = style_;
    lettering.size = size;
    layout.lines.push_back({line, lettering, {indent - layout.box.x / 2, y}});
    y -= pitch;
  }
  return layout;
}

Text::Layout& Text::Arranged() const {
  if (layout_ && layout_->language == Texts::Get().language && layout_->box == object().size) {
    return *layout_;
  }
  const std::string text = Content();
  // Tries eight sizes, from 1 down to 0.65. The half step in the limit keeps rounding from losing
  // the last one. If none fits, the smallest stays, with `fits` false.
  for (float share = 1; share > kSmallestShare - kShrinkStep / 2; share -= kShrinkStep) {
    layout_ = Arrange(text, style_.size * share);
    if (layout_->fits) break;
  }
  return *layout_;
}

void Text::Draw(Painter& painter) const {
  auto& lines = Arranged().lines;
  size_t total = 0;
  for (const Line& line : lines) total += line.whole.size();
  // Counted in bytes over all lines: two lines of 10 at 0.75 leave 15, so the first is whole and
  // the second shows 5.
  auto left =
      static_cast<size_t>(std::lround(static_cast<float>(total) * std::clamp(revealed, 0.f, 1.f)));

  for (Line& line : lines) {
    if (left == 0) return;
    const size_t length = std::min(left, line.whole.size());
    left -= length;
    // An empty line would make `length - 1` wrap round to a huge index.
    if (length == 0) continue;
    // Runs to the end of the character that holds the last byte, so a character of several bytes
    // is never split.
    line.shown.text.assign(line.whole, 0, NextCharacter(line.whole, length - 1));
    painter.Write(line.shown, line.start, color);
  }
}

}  // namespace tarnwick
