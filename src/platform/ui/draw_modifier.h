// DrawModifier: a component that changes how its object's whole subtree is drawn (fade, press scale),
// without touching the transform that layout and hit tests use.
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/draw_roles.h"

namespace tp {

class DrawModifier : public Component {
 public:
  DrawModifier() { AddDrawRoles(draw_role::kModifier); }
  virtual float drawAlpha() const { return 1; }
  // Uniform scale about the object's pivot.
  virtual float drawScale() const { return 1; }
};

}  // namespace tp
