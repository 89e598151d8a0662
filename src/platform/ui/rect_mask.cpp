// RectMask: the clip region of a subtree in canvas space.
#include "platform/ui/rect_mask.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace tp {

// Takes the min and max of the rect's four transformed corners, so a 2x2 rect turned 45 degrees
// gives a box about 2.83 wide, and hit tests points against that box.
void RectMask::CanvasBounds(Vec2& min, Vec2& max) const {
  GameObject* o = gameObject();
  Affine m = o->WorldMatrix();
  Vec2 r0 = o->RectMin(), r1 = r0 + o->size();
  Vec2 corners[4] = {m.Apply(r0), m.Apply({r1.x, r0.y}), m.Apply(r1), m.Apply({r0.x, r1.y})};
  min = max = corners[0];
  for (Vec2 c : corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y)};
    max = {std::max(max.x, c.x), std::max(max.y, c.y)};
  }
}

// Edges count as inside, so a zero-size rect still contains its one point.
bool RectMask::ContainsCanvasPoint(Vec2 p) const {
  Vec2 min, max;
  CanvasBounds(min, max);
  return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
}

}  // namespace tp
