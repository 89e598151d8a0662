// The eight symmetries of the square applied to a level's board.
#include "tools/levelcheck/symmetry.h"

#include <algorithm>

using rules::BoardSignature;
using rules::Level;
using rules::TileP;
using rules::TilePath;
using rules::TileType;

namespace levelcheck {

namespace {

// Must turn the same way as the cells do in Move, or neighbouring tiles would no longer join. Four
// turns bring an opening back to itself.
TilePath TurnOnce(TilePath p) {
  switch (p) {
    case TilePath::Up: return TilePath::Left;
    case TilePath::Left: return TilePath::Down;
    case TilePath::Down: return TilePath::Right;
    case TilePath::Right: return TilePath::Up;
  }
  return p;
}

TilePath Mirror(TilePath p) {
  if (p == TilePath::Left) return TilePath::Right;
  if (p == TilePath::Right) return TilePath::Left;
  return p;
}

struct Place {
  int x, y;
};

// Mirrors first and turns afterwards, the order Transformed also uses for the openings; swapping
// it in one place only would tear routes apart.
Place Move(Place c, int n, int turns, bool mirrored) {
  if (mirrored) c.x = n - 1 - c.x;
  // Both new coordinates are worked out from the old `c` before it is overwritten. On a board of
  // 3, (0,0) goes to (2,0), then (2,2), then (0,2).
  for (int t = 0; t < turns; ++t) c = {n - 1 - c.y, c.x};
  return c;
}

}  // namespace

Level Transformed(const Level& level, int turns, bool mirrored) {
  const int n = level.size;
  Level out = level;
  // Starts from default tiles, so cells that a too short `maps` lacks stay default in the copy.
  out.maps.assign(static_cast<std::size_t>(n * n), TileP{});
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const auto from = static_cast<std::size_t>(y * n + x);
      if (from >= level.maps.size()) continue;
      TileP t = level.maps[from];
      for (TilePath& p : t.paths) {
        if (mirrored) p = Mirror(p);
        for (int k = 0; k < turns; ++k) p = TurnOnce(p);
      }
      // A Start leaves by its first opening; the order of a path piece's two openings means nothing.
      if (t.type != TileType::Start) std::sort(t.paths.begin(), t.paths.end());
      const Place to = Move({x, y}, n, turns, mirrored);
      out.maps[static_cast<std::size_t>(to.y * n + to.x)] = t;
    }
  }
  // The steps keep their order; only the cell each one names is moved.
  for (tp::Vec3& h : out.hintPath) {
    const Place to = Move({static_cast<int>(h.x), static_cast<int>(h.y)}, n, turns, mirrored);
    h = {static_cast<float>(to.x), static_cast<float>(to.y), 0};
  }
  return out;
}

std::string SymmetricSignature(const Level& level) {
  std::string smallest;
  for (bool mirrored : {false, true}) {
    for (int turns = 0; turns < 4; ++turns) {
      // Turning or mirroring a board only reorders its eight copies, so the smallest text is the
      // same whichever copy one starts from.
      std::string s = BoardSignature(Transformed(level, turns, mirrored));
      if (smallest.empty() || s < smallest) smallest = std::move(s);
    }
  }
  return smallest;
}

}  // namespace levelcheck
