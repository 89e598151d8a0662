// Boards written as text for the rules tests: rows from the top, cells separated by spaces.
//   .  empty            SR / GL   Start / Goal with one opening (U, D, L, R)
//   LR UD UR UL DR DL   Normal pieces by their two openings
//   F  Fixed blank      FLR ...   Fixed pieces        a trailing * puts a star on the tile
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "puzzle/rules/board_state.h"

namespace rules_test {

inline rules::TilePath PathOf(char c) {
  switch (c) {
    case 'U': return rules::TilePath::Up;
    case 'D': return rules::TilePath::Down;
    case 'L': return rules::TilePath::Left;
    default: return rules::TilePath::Right;
  }
}

inline rules::TileP TileOf(std::string token) {
  rules::TileP t;
  if (!token.empty() && token.back() == '*') {
    t.hasStar = true;
    token.pop_back();
  }
  if (token == ".") return t;
  std::size_t first = 1;
  switch (token[0]) {
    case 'S': t.type = rules::TileType::Start; break;
    case 'G': t.type = rules::TileType::Goal; break;
    case 'F': t.type = rules::TileType::Fixed; break;
    default: t.type = rules::TileType::Normal; first = 0; break;
  }
  for (std::size_t i = first; i < token.size(); ++i) t.paths.push_back(PathOf(token[i]));
  return t;
}

inline rules::BoardState Board(const std::vector<std::string>& rowsFromTop) {
  const int n = static_cast<int>(rowsFromTop.size());
  rules::BoardState b(n);
  for (int r = 0; r < n; ++r) {
    std::istringstream in(rowsFromTop[static_cast<std::size_t>(r)]);
    std::string token;
    for (int x = 0; in >> token; ++x) b.Place({x, n - 1 - r}, TileOf(token));
  }
  return b;
}

}  // namespace rules_test
