// Tile openings and the route a channel or hint strip takes through one cell.
#include "route.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

Vec Dir(Opening o) {
  switch (o) {
    case Opening::Up: return {0, -1};
    case Opening::Down: return {0, 1};
    case Opening::Left: return {-1, 0};
    case Opening::Right: return {1, 0};
  }
  return {1, 0};
}

const char* OpeningName(Opening o) {
  switch (o) {
    case Opening::Up: return "up";
    case Opening::Down: return "down";
    case Opening::Left: return "left";
    case Opening::Right: return "right";
  }
  return "right";
}

// Sorts its own copy in enumerator order, so {Right, Up} becomes {Up, Right}.
std::vector<Opening> Sorted(std::vector<Opening> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Uses at most the first two openings and only adds to the path; stroking is left to the caller.
// An empty list adds nothing.
void RoutePath(cairo_t* cr, double cx, double cy, double half, const std::vector<Opening>& openings) {
  const double over = half * 0.2;
  if (openings.empty()) return;
  if (openings.size() == 1) {
    const Vec v = Dir(openings[0]);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + v.x * (half + over), cy + v.y * (half + over));
    return;
  }
  const Vec a = Dir(openings[0]);
  const Vec b = Dir(openings[1]);
  cairo_move_to(cr, cx + a.x * (half + over), cy + a.y * (half + over));
  // Opposite unit vectors cancel out. The exact comparison works because the components are just
  // -1, 0 or 1.
  if (a.x + b.x == 0 && a.y + b.y == 0) {
    cairo_line_to(cr, cx + b.x * (half + over), cy + b.y * (half + over));
    return;
  }
  // The sum of both directions points at the corner they share: Up and Right give (1, -1), so the
  // centre is (cx + half, cy - half).
  const double kx = cx + (a.x + b.x) * half;
  const double ky = cy + (a.y + b.y) * half;
  cairo_line_to(cr, cx + a.x * half, cy + a.y * half);
  // Seen from that corner, the middle of a's edge lies in direction -b, and the middle of b's edge
  // in direction -a.
  const double a0 = std::atan2(-b.y, -b.x);
  const double a1 = std::atan2(-a.y, -a.x);
  // Brought into -pi..pi so the arc takes the short way round. Up and Right give pi/2 - (-pi) =
  // 3pi/2, which becomes -pi/2: a quarter turn drawn by the negative arc.
  double d = a1 - a0;
  while (d > kPi) d -= 2 * kPi;
  while (d < -kPi) d += 2 * kPi;
  if (d > 0) {
    cairo_arc(cr, kx, ky, half, a0, a0 + d);
  } else {
    cairo_arc_negative(cr, kx, ky, half, a0, a0 + d);
  }
  cairo_line_to(cr, cx + b.x * (half + over), cy + b.y * (half + over));
}

}  // namespace artgen
