// Graphic: shared colour and hit-test geometry of drawn components.
#include "platform/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/ui/draw_modifier.h"

namespace tp {

// Keeps a graphic's colour, marks what a change dirties, and answers hit tests by taking the
// canvas point back into the object's own frame. Opacity is only the colour's alpha, so both
// setters meet here, and an unchanged colour marks nothing.
void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  if (GameObject* o = gameObject()) Engine::MarkDirty(*o, Engine::Change::Look);
  else Engine::MarkDirty();
}

void Graphic::SetOpacity(float alpha) {
  Color c = color_;
  c.a = std::clamp(alpha, 0.0f, 1.0f);
  SetColor(c);
}

Rect Graphic::LocalRect() const {
  GameObject* o = gameObject();
  return o ? Rect{o->RectMin(), o->size()} : Rect{};
}

bool Graphic::ContainsCanvasPoint(Vec2 canvas) const {
  GameObject* o = gameObject();
  if (!o) return false;
  Affine m = o->WorldMatrix();
  // A singular matrix has no inverse, so this test must come before Inverse().
  if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing: covers no point
  Vec2 local = m.Inverse().Apply(canvas);
  return LocalRect().Contains(local);
}

float Graphic::EffectiveAlpha() const { return color_.a * InheritedAlpha(gameObject()); }

float InheritedAlpha(const GameObject* object) {
  float alpha = 1;
  // The walk starts at the object itself; modifiers of 0.5 here and on the parent give 0.25.
  for (const GameObject* o = object; o; o = o->parent())
    o->ForEachDrawComponent(draw_role::kModifier, [&alpha](const Component* c) {
      if (c->isActiveAndEnabled()) alpha *= static_cast<const DrawModifier*>(c)->drawAlpha();
    });
  return alpha;
}

}  // namespace tp
