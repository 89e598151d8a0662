// Graphic: the base of everything drawn on the canvas (Image, Text): colour, opacity, and whether it takes touches.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/vec.h"
#include "platform/ui/draw_roles.h"
#include "platform/ui/painter.h"

namespace tp {

class GameObject;

class Graphic : public Component {
 public:
  Graphic() { AddDrawRoles(draw_role::kGraphic); }

  Color color() const { return color_; }
  void SetColor(Color c);
  // The colour's alpha.
  float opacity() const { return color_.a; }
  void SetOpacity(float alpha);

  // A raycast target takes pointer events (and blocks whatever lies under it).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // The object's rect in its own frame.
  Rect LocalRect() const;
  // Whether a canvas point lies inside the rect as placed by the object's world matrix.
  bool ContainsCanvasPoint(Vec2 canvas) const;

  // Alpha as drawn: the colour's alpha times every fading ancestor (CanvasGroup, dimmed buttons).
  float EffectiveAlpha() const;

  // Draws with `matrix` (the object's draw matrix) and `inheritedAlpha` from the ancestors.
  virtual void Draw(Painter& painter, const Affine& matrix, float inheritedAlpha) = 0;

 private:
  Color color_{1, 1, 1, 1};
  bool raycastTarget_ = true;
};

// The product of the drawAlpha of every active DrawModifier on `object` and its ancestors.
float InheritedAlpha(const GameObject* object);

}  // namespace tp
