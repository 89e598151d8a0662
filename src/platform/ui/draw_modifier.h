// DrawModifier: a component that changes how its object's whole subtree is drawn (fade, press scale),
// without touching the transform that layout and hit tests use.
#pragma once

namespace tp {

class DrawModifier {
 public:
  virtual ~DrawModifier() = default;
  virtual float drawAlpha() const { return 1; }
  // Uniform scale about the object's pivot.
  virtual float drawScale() const { return 1; }
};

}  // namespace tp
