/*
 * Turns the object tree into a sorted list of strokes. `PaintWorld` fixes the two camera views,
 * then `Visit` descends from each root, passing transform, depth, opacity, canvas order and clip
 * down to the children. Before a graphic draws, `Visit` sets the current context, object and rank,
 * and the drawing methods read these through `Add`. Strokes are sorted once the whole tree has
 * been walked.
 */
#include "engine/draw/painter.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/draw/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace tarnwick {

double TimeOn(Layer layer) {
  return layer == Layer::Canvas ? Clock::Get().realTime : Clock::Get().time;
}

const std::vector<Stroke>& Painter::PaintWorld() {
  strokes_.clear();
  // Both views must be set before the walk, which uses them for mask areas and for each stroke's
  // transform.
  mainView_ = Camera::WorldToScreen(Camera::Role::Main);
  backgroundView_ = Camera::WorldToScreen(Camera::Role::Background);
  // Unclipped, so that a picture can be taken of more than the screen shows.
  const Rect everywhere = Rect::Around({}, {1e6f, 1e6f});
  for (const Object* root : World::Get().roots()) Visit(*root, {.clip = everywhere});
  // `sequence` differs for each stroke, so ties fall back to drawing order even though this sort
  // is not stable.
  std::ranges::sort(strokes_, {}, &Stroke::rank);
  return strokes_;
}

// `context` is a copy, so what an object changes reaches its descendants but not its siblings.
// Returning early leaves out the whole subtree.
void Painter::Visit(const Object& object, Context context) {
  if (!object.IsShown()) return;
  context.toWorld = context.toWorld * object.LocalMatrix();
  context.z += object.localPosition.z;
  if (const auto* group = object.Get<CanvasGroup>()) context.alpha *= group->alpha;
  if (context.alpha <= 0) return;
  if (const auto* canvas = object.Get<Canvas>()) context.canvasOrder = canvas->order;
  // Lifts the object and its descendants above the rest of their canvas: order 5 becomes 6. It
  // must follow the canvas line, which overwrites the order.
  if (const auto* lift = object.Get<OnTop>(); lift && lift->enabled) ++context.canvasOrder;
  if (object.Get<Mask>()) {
    // Clips are upright boxes on the screen, so a turned mask clips to the box around it.
    const Rect area = (mainView_ * context.toWorld).Bounds(Rect::Around({}, object.size));
    context.clip = context.clip.Intersection(area);
  }

  // Visiting a child overwrites these members, so all of an object's own graphics draw before its
  // children are visited.
  context_ = context;
  object_ = &object;
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->enabled) continue;
    // Reset for each graphic, so that sorting chosen by one does not carry over to the next.
    rank_ = {Layer::Canvas, context.canvasOrder};
    graphic->Guarded([&] { graphic->Draw(*this); });
  }
  for (const Object* child : object.children()) Visit(*child, context);
}

void Painter::SortAs(Layer layer, int order) {
  // A drawing put on the canvas layer takes its turn among the widgets around it.
  rank_ = layer == Layer::Canvas ? Stroke::Rank{layer, context_.canvasOrder}
                                 : Stroke::Rank{layer, order, -context_.z};
}

void Painter::Nearer(float by) {
  // Canvas strokes keep a nearness of 0; another value would override their drawing order.
  // `SortAs` discards this setting, so call it first.
  if (rank_.layer != Layer::Canvas) rank_.nearness = by - context_.z;
}

bool Painter::Mirrors(const Affine& place) const {
  const Affine m = context_.toWorld * place;
  // A negative determinant means a mirror image. The camera's own y flip is left out.
  return m.x.x * m.y.y < m.x.y * m.y.x;
}

// The returned reference lasts only until the next `Add`, which may move the strokes; callers fill
// in the rest at once.
Stroke& Painter::Add(Stroke::Shape shape, Rect area, const Affine& place, Color color) {
  rank_.sequence = strokes_.size();
  const Affine& view = rank_.layer == Layer::Background ? backgroundView_ : mainView_;
  return strokes_.emplace_back(Stroke{.shape = shape,
                                      .rank = rank_,
                                      .toScreen = view * context_.toWorld * place,
                                      .area = area,
                                      .clip = context_.clip,
                                      .color = color.Faded(context_.alpha),
                                      .object = object_});
}

void Painter::Draw(const Picture& picture, const Affine& place, Color color) {
  DrawPart(picture, picture.bounds, picture.bounds, place, color);
}

void Painter::DrawPart(const Picture& picture, Rect source, Rect area, const Affine& place,
                       Color color) {
  Stroke& stroke = Add(Stroke::Shape::Picture, area, place, color);
  stroke.picture = &picture;
  stroke.source = source;
}

void Painter::Fill(Rect area, Color color) { Add(Stroke::Shape::Rectangle, area, {}, color); }

void Painter::Shadow(Vec2 centre, float width, float opacity, Layer layer) {
  constexpr Color kInk{0.275f, 0.157f, 0.235f, 0.15f};
  constexpr int kAboveRugs = 100;
  SortAs(layer, kAboveRugs);
  // The height is a fifth of the width up to a limit: a width of 1 gives 0.2, and a width of 3
  // gives 0.45.
  const Vec2 size{width, std::min(width * 0.2f, 0.45f)};
  Add(Stroke::Shape::Ellipse, Rect::Around(centre, size), {}, kInk.Faded(opacity));
}

void Painter::Write(const Lettering& lettering, Vec2 start, Color color) {
  // Lettering is laid out with y down, so it is flipped to stand upright in the object's space.
  Add(Stroke::Shape::Lettering, {}, Affine::Of(start, 0, {1, -1}), color).lettering = &lettering;
}

}  // namespace tarnwick
