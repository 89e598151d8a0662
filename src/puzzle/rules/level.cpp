// Direction vectors, the resource path and enumeration names of the level record.
#include "puzzle/rules/level.h"

#include <array>

namespace rules {

tp::Vec3 GetPathVector(TilePath path) {
  switch (path) {
    case TilePath::Up: return {0, 1, 0};
    case TilePath::Down: return {0, -1, 0};
    case TilePath::Left: return {-1, 0, 0};
    // Right shares its result with values outside the four names, so both leave the switch and get
    // the vector below.
    case TilePath::Right: break;
  }
  return {1, 0, 0};
}

// Values outside the four names count as Right, as in GetPathVector. The path check and the solver's set-up
// ask this for every opening, so it compares names instead of adding vectors.
bool IsOpposite(TilePath a, TilePath b) {
  // Only `b` needs folding onto Right here, because Opposite already treats an unknown `a` as
  // Right. For `a` Left and a `b` of value 7, both sides are Right and the answer is true.
  const bool known = b == TilePath::Up || b == TilePath::Down || b == TilePath::Left;
  return Opposite(a) == (known ? b : TilePath::Right);
}

TilePath Opposite(TilePath path) {
  switch (path) {
    case TilePath::Up: return TilePath::Down;
    case TilePath::Down: return TilePath::Up;
    case TilePath::Left: return TilePath::Right;
    // An unknown value is taken as Right, so its opposite is Left.
    case TilePath::Right: break;
  }
  return TilePath::Left;
}

// The numbers are written as given, without padding or shifting: "Star", 0 and 5 give
// "Star/World_0/Level_5".
std::string LevelResourcePath(std::string_view modeName, int world, int level) {
  std::string path(modeName);
  path += "/World_" + std::to_string(world) + "/Level_" + std::to_string(level);
  return path;
}

std::string LevelResourcePath(LevelMode mode, int world, int level) {
  return LevelResourcePath(ToString(mode), world, level);
}

namespace {

// Each table is indexed by the enumerator's number, so its order must follow the enumeration in
// level.h.
constexpr std::array<std::string_view, 2> kModeNames{"Classic", "Star"};
constexpr std::array<std::string_view, 5> kTypeNames{"Start", "Goal", "Fixed", "Normal", "None"};
constexpr std::array<std::string_view, 4> kPathNames{"Up", "Down", "Left", "Right"};

template <typename E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
  // A negative value turns into a huge index, so this one comparison catches values off either end
  // and gives "?".
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::string_view{"?"};
}

// The match is exact, case included. `E` appears only in the return type, so callers have to name
// it.
template <typename E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToString(LevelMode mode) { return NameOf(kModeNames, mode); }
std::string_view ToString(TileType type) { return NameOf(kTypeNames, type); }
std::string_view ToString(TilePath path) { return NameOf(kPathNames, path); }
std::optional<LevelMode> LevelModeFromString(std::string_view t) { return ValueOf<LevelMode>(kModeNames, t); }
std::optional<TileType> TileTypeFromString(std::string_view t) { return ValueOf<TileType>(kTypeNames, t); }
std::optional<TilePath> TilePathFromString(std::string_view t) { return ValueOf<TilePath>(kPathNames, t); }

// Each tile is its type digit, one letter per opening, a star mark if it has one, and a comma. A
// size 4 board beginning with a Start open to the Right begins "4:0d,". Mode, target and hint
// route are left out.
std::string BoardSignature(const Level& level) {
  std::string s = std::to_string(level.size) + ":";
  for (const TileP& t : level.maps) {
    s += static_cast<char>('0' + static_cast<int>(t.type));
    for (TilePath p : t.paths) s += static_cast<char>('a' + static_cast<int>(p));
    s += t.hasStar ? "*," : ",";
  }
  return s;
}

}  // namespace rules
