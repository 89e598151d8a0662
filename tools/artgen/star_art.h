// The gold star in its looks: lying on a tile, large in the header, the empty slot, and the sparkle frames.
#pragma once

#include "surface.h"

namespace artgen {

enum class StarStyle { OnTile, Big, Slot };

Image RenderStar(int side, StarStyle style);

inline constexpr int kStarAnimFrames = 12;
// Frame `index` of the looping pick-up sparkle: a gentle scale pulse with rays that swell and fade.
Image RenderStarFrame(int side, int index);

}  // namespace artgen
