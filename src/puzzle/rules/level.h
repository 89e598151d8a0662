// The level record, its tile descriptions and the small helpers every puzzle piece shares.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/vec.h"

namespace rules {

// The scene components alias these: Level::LevelMode, Tile::Type (TileType), Tile::Path (TilePath).
enum class LevelMode { Classic = 0, Star = 1 };

enum class TileType { Start = 0, Goal = 1, Fixed = 2, Normal = 3, None = 4 };

// The side of a tile an opening faces. Values outside the four names point Right (GetPathVector).
enum class TilePath { Up = 0, Down = 1, Left = 2, Right = 3 };

// The six two-opening pieces the tile art draws: the generator draws from them, and level codes count them in
// this order (the order never changes).
inline constexpr std::array<std::array<TilePath, 2>, 6> kTwoOpeningPieces{{
    {TilePath::Up, TilePath::Down},
    {TilePath::Left, TilePath::Right},
    {TilePath::Up, TilePath::Right},
    {TilePath::Up, TilePath::Left},
    {TilePath::Down, TilePath::Right},
    {TilePath::Down, TilePath::Left},
}};

// One cell's tile description. Start and Goal have one opening, path pieces two (level files with more are
// refused); a Fixed block may have none.
struct TileP {
  TileType type = TileType::None;
  std::vector<TilePath> paths;
  bool hasStar = false;
  friend bool operator==(const TileP&, const TileP&) = default;
};

// A level: `maps` is row-major from the bottom row (cell (x, y) is entry y*size + x); entries at or past
// the end of `maps` are empty cells. `hintPath` is the solution route, Start cell first, as (x, y, 0).
// Looked-up levels are shared and read-only (LevelPtr); whoever needs to change one works on a copy.
struct Level {
  using LevelMode = rules::LevelMode;
  LevelMode mode = LevelMode::Classic;
  int size = 4;
  int targetMove = 0;
  std::vector<TileP> maps;
  std::vector<tp::Vec3> hintPath;
  friend bool operator==(const Level&, const Level&) = default;
};

using LevelPtr = std::shared_ptr<const Level>;

struct Const {
  static constexpr int NUMWORLD = 4;
  static constexpr int NUMLEVEL = 60;
};

// Direction vector of an opening: x to the right, y upward. Unknown values give Right's vector.
tp::Vec3 GetPathVector(TilePath path);

// Two openings face each other when their vectors add up to zero.
bool IsOpposite(TilePath a, TilePath b);
TilePath Opposite(TilePath path);

// "Classic/World_2/Level_15": mode name, world and level in decimal, indices from 0.
// Text that is equal for two levels exactly when their boards are the same (size, tiles and stars); the level
// tools use it to keep every shipped board different.
std::string BoardSignature(const Level& level);

std::string LevelResourcePath(LevelMode mode, int world, int level);
std::string LevelResourcePath(std::string_view modeName, int world, int level);

// Enumeration names as stored in level files and settings keys ("Classic", "Normal", "Up").
std::string_view ToString(LevelMode mode);
std::string_view ToString(TileType type);
std::string_view ToString(TilePath path);
std::optional<LevelMode> LevelModeFromString(std::string_view text);
std::optional<TileType> TileTypeFromString(std::string_view text);
std::optional<TilePath> TilePathFromString(std::string_view text);

}  // namespace rules
