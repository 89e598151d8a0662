// RectMask: clips the drawing of its object's subtree to the object's rect, and hit tests outside it miss.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vec.h"
#include "platform/ui/draw_roles.h"

namespace tp {

class RectMask : public Component {
 public:
  RectMask() { AddDrawRoles(draw_role::kMask); }
  // Whether a canvas point lies inside the mask's rect (an unrotated rect, as viewports are).
  bool ContainsCanvasPoint(Vec2 canvas) const;
  // The masked rect's corners in canvas space (the bounds of the transformed rect).
  void CanvasBounds(Vec2& min, Vec2& max) const;
};

}  // namespace tp
