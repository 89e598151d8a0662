// RedrawArea: marks an object that animates inside a fixed area (a pulse, a sway), so its changes redraw only
// that area of the window instead of the whole screen.
#pragma once

#include "platform/engine/component.h"

namespace tp {

class RedrawArea : public Component {
 public:
  // The largest scale the object reaches; the area is the object and its children drawn at this scale about
  // its pivot, at its position.
  float maxScale = 1;
};

}  // namespace tp
