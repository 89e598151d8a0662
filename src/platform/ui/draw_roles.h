// The draw roles of the drawing bases: what Component::drawRoles() holds for the draw walk to read.
#pragma once

#include "platform/engine/component.h"

namespace tp::draw_role {

inline constexpr DrawRoles kGraphic = 1 << 0;   // Graphic
inline constexpr DrawRoles kModifier = 1 << 1;  // DrawModifier
inline constexpr DrawRoles kMask = 1 << 2;      // RectMask
inline constexpr DrawRoles kArea = 1 << 3;      // RedrawArea

}  // namespace tp::draw_role
