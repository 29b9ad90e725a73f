/*
 * Tests live colliders against each other in pairs and turns the result into trigger callbacks. A
 * step keeps the last contacts in `before_`, fills `now_` afresh and compares the two lists to
 * tell what ended and what began. `EndContacts` covers the case a step cannot report, a collider
 * that is about to be gone.
 */
#include "engine/scene/physics.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace tarnwick {
namespace {

const b2Transform kInPlace({0, 0}, b2Rot(0));

// The corners are already in world coordinates, which is why the tests on this shape pass the
// identity transform `kInPlace`.
b2PolygonShape ShapeOf(const Collider& collider) {
  const Affine matrix = collider.object().Matrix();
  const Vec2 centre = matrix * collider.box.offset;
  // Lengths, because a mirrored box still needs positive extents.
  const auto half = [](Vec2 axis, float size) {
    // The lower limit keeps a box with a zero size or scale from collapsing into a polygon without
    // area.
    return std::max(axis.Length() * std::abs(size) / 2, 1e-3f);
  };
  b2PolygonShape shape;
  shape.SetAsBox(half(matrix.x, collider.box.size.x), half(matrix.y, collider.box.size.y),
                 {centre.x, centre.y}, std::atan2(matrix.x.y, matrix.x.x));
  return shape;
}

bool Touch(const Collider& a, const Collider& b) {
  const b2PolygonShape first = ShapeOf(a), second = ShapeOf(b);
  return b2TestOverlap(&first, 0, &second, 0, kInPlace, kInPlace);
}

// Takes plain pointers read from the contact's references at the moment of the call; if either
// collider is gone, neither side hears of it.
void Report(Collider* a, Collider* b, void (Component::*callback)(Object&)) {
  if (!a || !b) return;
  a->object().Notify([&](Component& component) { (component.*callback)(b->object()); });
  b->object().Notify([&](Component& component) { (component.*callback)(a->object()); });
}

}  // namespace

REGISTER(Collider);

void Collider::Box::Declare(Fields& f) {
  const Yaml& source = f.source();
  // A list of two plain values is the short form, width then height; anything else must name
  // `size`.
  if (source.IsList() && source.Items().size() == 2 && source.Items()[0].IsScalar()) {
    f.Required("width", size.x);
    f.Required("height", size.y);
  } else {
    f.Required(FIELD(size));
  }
  // By default the box stands on the object's origin: a height of 2 gives an offset of {0, 1}, so
  // it spans y from 0 to 2.
  if (!f.Optional(FIELD(offset))) offset = {0, size.y / 2};
}

void Collider::Declare(Fields& f) {
  box.Declare(f);
  f.Optional(FIELD(enabled));
}

void Collider::OnDestroy() { Physics::Get().EndContacts(*this); }

Rect Collider::Bounds() const {
  return object().Matrix().Bounds(Rect::Around(box.offset, box.size));
}

void Physics::FindContacts() {
  candidates_.clear();
  Collider::ForEach([this](Collider& collider) {
    if (collider.IsLive()) candidates_.push_back({&collider, collider.Bounds()});
  });
  now_.clear();
  for (auto a = candidates_.begin(); a != candidates_.end(); ++a) {
    for (auto b = a + 1; b != candidates_.end(); ++b) {
      // The cheap comparison of bounds comes first, so that the exact test runs only for pairs
      // that are close.
      if (a->bounds.Overlaps(b->bounds) && Touch(*a->collider, *b->collider)) {
        now_.push_back({a->collider, b->collider});
      }
    }
  }
}

void Physics::Step() {
  before_.swap(now_);
  FindContacts();
  const auto isIn = [](const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::any_of(contacts, [&](const Contact& other) {
      // A pair matches only in the same order, so this relies on `Collider::ForEach` visiting two
      // colliders in the same order from step to step.
      return other.a.get() == contact.a.get() && other.b.get() == contact.b.get();
    });
  };
  for (const Contact& contact : before_) {
    if (!isIn(now_, contact)) Report(contact.a, contact.b, &Component::OnTriggerExit);
  }
  for (const Contact& contact : now_) {
    if (!isIn(before_, contact)) Report(contact.a, contact.b, &Component::OnTriggerEnter);
  }
  for (const Contact& contact : now_) Report(contact.a, contact.b, &Component::OnTriggerStay);
}

void Physics::EndContacts(const Collider& leaving) {
  // Walks a copy, so that a callback which leads to a change of `now_` cannot upset the loop.
  for (const auto& [a, b] : std::vector(now_)) {
    const Collider* other = a == &leaving ? b.get() : b == &leaving ? a.get() : nullptr;
    if (!other || other->object().IsDoomed()) continue;
    other->object().Notify(
        [&](Component& component) { component.OnTriggerExit(leaving.object()); });
  }
}

Collider* Physics::Raycast(Vec2 point) {
  Collider* nearest = nullptr;
  Collider::ForEach([&](Collider& collider) {
    if (!collider.IsLive() || !ShapeOf(collider).TestPoint(kInPlace, {point.x, point.y})) return;
    // With equal depth the collider visited later replaces the earlier one.
    if (!nearest || collider.object().Position().z <= nearest->object().Position().z) {
      nearest = &collider;
    }
  });
  return nearest;
}

}  // namespace tarnwick
