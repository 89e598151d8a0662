// RedrawArea: marks an object that animates inside a small area (a pulse, a sway, a moving hand), so its changes
// redraw only the area it covered and now covers instead of the whole screen.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/vec.h"
#include "platform/ui/draw_roles.h"

namespace tp {

class Renderer;

class RedrawArea : public Component {
 public:
  // A corner moving less than this many window pixels leaves the picture all but the same: such a move of the
  // object itself waits until the moves add up to more, or until the object rests.
  static constexpr float kDefaultMinShift = 0.5f;

  // The largest scale the object reaches; the area is the object and its children drawn at this scale about
  // its pivot, at its position.
  float maxScale = 1;
  // See kDefaultMinShift; 0 redraws every change.
  float minShift = kDefaultMinShift;

  RedrawArea() { AddDrawRoles(draw_role::kArea); }

  void OnEnable() override;
  void OnDisable() override;

  // Every enabled area (the renderer records where each was drawn).
  static const std::vector<RedrawArea*>& enabledAreas() { return enabled_; }

 private:
  friend class Renderer;
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // Where the renderer last drew the object: the area's box, and the object's own corners in window pixels.
  bool drawn_ = false;
  Box drawnBox_{};
  Vec2 drawnCorners_[4]{};
  // A change not drawn yet; `onlyMoved_` while every such change was a move of the object itself.
  bool pending_ = false;
  bool onlyMoved_ = true;
  long long changedInFrame_ = 0;

  static inline std::vector<RedrawArea*> enabled_;
};

}  // namespace tp
