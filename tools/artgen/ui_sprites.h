// Board-size-independent pictures: background, tray, buttons, panels, bars, switches, fields, stars.
#pragma once

#include <string>
#include <vector>

#include "sprite.h"

namespace artgen {

// 9-slice borders in pixels, in the order the slice table lists them.
struct SliceBorders {
  int left, right, bottom, top;
};

struct SliceEntry {
  std::string name;
  SliceBorders borders;
};

// Every sprite of sprites/ui except the icons.
SpriteList UiSprites();

// The sprites meant to be drawn 9-sliced, with their borders.
const std::vector<SliceEntry>& UiSlices();

// {"button_primary.png": [28, 28, 28, 28], ...} with one entry per line, in UiSlices order.
std::string SlicesJson();

}  // namespace artgen
