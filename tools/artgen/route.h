// Tile openings and the route a channel or hint strip takes through one cell.
#pragma once

#include <cairo.h>

#include <vector>

namespace artgen {

enum class Opening { Up, Down, Left, Right };

struct Vec {
  double x, y;
};

// Unit vector toward an opening in image coordinates (y grows downward, so Up is -y).
Vec Dir(Opening o);
// "up", "down", "left", "right".
const char* OpeningName(Opening o);
// The openings in name order: up, down, left, right.
std::vector<Opening> Sorted(std::vector<Opening> openings);

// Adds the route through a cell centred at (cx, cy) whose edges lie `half` away: to the centre for one
// opening, straight across for opposite ones, a quarter circle about the shared corner otherwise
// (the ball's corner run passes close to that arc). Ends run past the edges so a clip cuts them square.
void RoutePath(cairo_t* cr, double cx, double cy, double half, const std::vector<Opening>& openings);

}  // namespace artgen
