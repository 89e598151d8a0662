// A 2D affine transform (canvas units), used to place objects relative to their parents.
#pragma once

#include <cmath>

#include "platform/engine/vec.h"

namespace tp {

struct Affine {
  // | a c tx |
  // | b d ty |
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Compose(Vec3 position, float rotationDegrees, Vec3 scale) {
    // Most objects are not turned: cos(±0) is 1 and sin(±0) the same ±0, without calling either.
    float cs = 1, sn = rotationDegrees;
    if (rotationDegrees != 0) {
      float r = rotationDegrees * 3.14159265358979f / 180.0f;
      cs = std::cos(r);
      sn = std::sin(r);
    }
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine Inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  bool AxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace tp
