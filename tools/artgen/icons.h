// The 64x64 line icons: one ivory stroke width, round caps and joins.
#pragma once

#include <functional>

#include "sprite.h"

namespace artgen {

inline constexpr int kIconSize = 64;
inline constexpr double kIconStroke = 6.0;

SpriteList Icons();
// One icon: `draw` strokes its paths in the icon colour, width, caps and joins set up for it.
Image LineIcon(const std::function<void(cairo_t*)>& draw);

}  // namespace artgen
