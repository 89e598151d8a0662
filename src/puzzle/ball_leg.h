// BallLeg: the points the ball passes while it crosses one cell of the route, from the sides it enters and
// leaves that cell by.
#pragma once

#include <vector>

#include "platform/engine/vec.h"
#include "puzzle/rules/board_state.h"

namespace puzzle {

// Where a bend passes its inner corner, as a fraction of the cell width.
inline constexpr float kBallBendInner = 0.14f;

// In the board frame, for the cell centred at `centre` of width `w`: the Start goes from its centre to its
// exit edge, a straight piece from edge to edge, the Goal from its entry edge to its centre (one point each);
// a corner bends through four points, the last on its exit edge. A step with neither side gives its centre.
std::vector<tp::Vec3> BallLeg(const rules::RouteStep& step, tp::Vec3 centre, float w);

}  // namespace puzzle
