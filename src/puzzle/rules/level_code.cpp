// Level codes. The level is a list of fields, each a whole number below a known limit (its radix), packed
// into one big number in mixed radix: the first field is the number modulo its radix, the rest follow in
// the quotient. Later limits depend on earlier fields (the cell count on the size), so reading goes first
// to last and writing folds from the last field back. Integer arithmetic only: every build reads and writes
// the same codes.
#include "puzzle/rules/level_code.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "puzzle/rules/board_state.h"

namespace rules {

namespace {

// A character's position is its value, for writing and for reading alike, so the order is part of
// the format.
constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Four digits of five bits each carry the 20 bits CheckOf keeps.
constexpr int kCheckChars = 4;
// These limits set the radix of the size field (9 values) and, below, of the star count (4
// values). Changing one shifts every field after it, and existing codes would read differently.
constexpr int kMinSize = 2, kMaxSize = 10;
constexpr int kMaxStars = 3;

// A cell other than the Start and the Goal: empty, a Normal piece, a Fixed blank or a Fixed piece.
constexpr uint32_t kEmpty = 0, kFirstNormal = 1, kFixedBlank = 7, kFirstFixed = 8, kCellSymbols = 14;

// A natural number of any size, as 32-bit limbs from the lowest.
class BigNumber {
 public:
  // Replaces the number by number * factor + add. The 64-bit step cannot overflow: the largest
  // limb times the largest factor plus the largest carry is still below 2^64.
  void MulAdd(uint32_t factor, uint32_t add) {
    uint64_t carry = add;
    for (uint32_t& limb : limbs_) {
      const uint64_t v = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(v);
      carry = v >> 32;
    }
    // A zero carry adds no limb, so zero stays an empty list, which IsZero relies on.
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
  }
  // Divides in place; the remainder.
  uint32_t DivMod(uint32_t divisor) {
    // Long division from the highest limb down. `rest` stays below the divisor, so each partial
    // quotient fits in 32 bits. The divisor must not be 0.
    uint64_t rest = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      const uint64_t v = (rest << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(v / divisor);
      rest = v % divisor;
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<uint32_t>(rest);
  }
  // Enough as a test because DivMod strips zero limbs from the top.
  bool IsZero() const { return limbs_.empty(); }

 private:
  std::vector<uint32_t> limbs_;
};

// `value` must be below `radix`, or it would spill into the fields after it. Fields {1, 2} and {3,
// 9} pack to 3 * 2 + 1 = 7; reading gives 7 % 2 = 1, then 7 / 2 = 3.
struct Field {
  uint32_t value, radix;
};

// 20 bits of 32-bit FNV-1a over the text before it, as four digits.
std::string CheckOf(std::string_view body) {
  uint32_t h = 0x811c9dc5u;
  for (unsigned char c : body) {
    h ^= c;
    h *= 0x01000193u;
  }
  std::string check(kCheckChars, '0');
  // Filled from the right: the lowest five bits become the last character, and the top 12 bits of
  // the hash go unused.
  for (int i = kCheckChars - 1; i >= 0; --i, h >>= 5) check[static_cast<std::size_t>(i)] = kDigits[h & 31];
  return check;
}

// Openings match in either order, so Down, Up and Up, Down are both piece 0; decoding gives back
// the table's order. The same opening twice matches no piece.
std::optional<uint32_t> PieceIndex(const std::vector<TilePath>& paths) {
  if (paths.size() != 2) return std::nullopt;
  for (std::size_t i = 0; i < kTwoOpeningPieces.size(); ++i) {
    const auto& p = kTwoOpeningPieces[i];
    if ((paths[0] == p[0] && paths[1] == p[1]) || (paths[0] == p[1] && paths[1] == p[0])) return static_cast<uint32_t>(i);
  }
  return std::nullopt;
}

// Decides which tiles have a symbol in the code. EncodeLevel dereferences PieceIndex without a
// test because this has passed first.
bool Drawable(const TileP& t) {
  switch (t.type) {
    case TileType::Start:
    // The range test matters because the opening is stored as a field of radix 4.
    case TileType::Goal: return t.paths.size() == 1 && static_cast<int>(t.paths[0]) >= 0 && static_cast<int>(t.paths[0]) <= 3;
    case TileType::Normal: return PieceIndex(t.paths).has_value();
    case TileType::Fixed: return t.paths.empty() || PieceIndex(t.paths).has_value();
    case TileType::None: return t.paths.empty();
  }
  // Reached only by a type value outside the enumeration.
  return false;
}

// Counted from 1 for messages: the bottom left cell (0, 0) reads "(1, 1)".
std::string CellName(Cell c) { return "(" + std::to_string(c.x + 1) + ", " + std::to_string(c.y + 1) + ")"; }

// The hint route's cells, when every entry is a whole cell of the board.
std::optional<std::vector<Cell>> RouteCells(const Level& level, const BoardState& board) {
  std::vector<Cell> cells;
  for (const tp::Vec3& v : level.hintPath) {
    const Cell c = Cell::FromVec3(v);
    // Converting back and comparing exposes a coordinate that is not a whole cell, such as 1.5. An
    // empty hint route gives an empty list, not a failure.
    if (!(c.ToVec3() == v) || !board.InBounds(c)) return std::nullopt;
    cells.push_back(c);
  }
  return cells;
}

}  // namespace

// Both directions use this check: EncodeLevel before it writes and DecodeLevel after it reads, so
// they accept the same levels. It stops at the first fault, and later checks rely on earlier ones.
tp::Status LevelCodeFault(const Level& level) {
  const int n = level.size;
  // Tested first, since the cell count and the board built below depend on a sensible size.
  if (n < kMinSize || n > kMaxSize) {
    return tp::Fail("the board is " + std::to_string(n) + "x" + std::to_string(n) +
                    "; codes hold boards from 2x2 to 10x10");
  }
  if (level.maps.size() > static_cast<std::size_t>(n * n))
    return tp::Fail("the level lists more tiles than the board has cells");
  if (level.mode != LevelMode::Classic && level.mode != LevelMode::Star) return tp::Fail("the level has no known mode");
  if (level.targetMove < 0 || level.targetMove > kMaxCodeTarget) {
    return tp::Fail("the target of " + std::to_string(level.targetMove) + " moves is outside 0 to " +
                    std::to_string(kMaxCodeTarget));
  }
  const BoardState board = BoardState::FromLevel(level);
  int starts = 0, goals = 0, stars = 0;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * n + x);
      // Cells past the end of `maps` become a default tile, type None without openings, which
      // Drawable accepts.
      const TileP t = i < level.maps.size() ? level.maps[i] : TileP{};
      if (!Drawable(t)) return tp::Fail("the tile at " + CellName({x, y}) + " is not one the game draws");
      starts += t.type == TileType::Start ? 1 : 0;
      goals += t.type == TileType::Goal ? 1 : 0;
      if (!t.hasStar) continue;
      // EncodeLevel passes over the Start and the Goal when it collects stars, so a star there
      // would be lost.
      if (t.type != TileType::Normal && t.type != TileType::Fixed) {
        const std::string on = t.type == TileType::None ? "an empty cell" : "the " + std::string(ToString(t.type));
        return tp::Fail("a star lies on " + on + " at " + CellName({x, y}));
      }
      ++stars;
    }
  }
  // Exactly one of each is needed before StartCell and GoalCell are dereferenced, here and in
  // EncodeLevel.
  if (starts != 1) return tp::Fail(starts == 0 ? "the board has no Start" : "the board has more than one Start");
  if (goals != 1) return tp::Fail(goals == 0 ? "the board has no Goal" : "the board has more than one Goal");
  if (stars > kMaxStars) return tp::Fail("the board has more than three stars");
  // A level without a hint route is valid; its code stores length 0.
  if (level.hintPath.empty()) return {};
  const auto route = RouteCells(level, board);
  if (!route) return tp::Fail("the hint route leaves the board");
  if (route->size() < 2 || route->front() != *board.StartCell() || route->back() != *board.GoalCell()) {
    return tp::Fail("the hint route does not run from the Start to the Goal");
  }
  for (std::size_t i = 1; i < route->size(); ++i) {
    // Steps are stored as directions, so each cell must be a direct neighbour of the one before.
    if (!DirectionBetween((*route)[i - 1], (*route)[i]))
      return tp::Fail("the hint route jumps between cells that are not side by side");
    // Searches only the cells before this one. With no cell repeated, the route is never longer
    // than the board's cell count, which is what the radix of its length field allows.
    if (std::find(route->begin(), route->begin() + static_cast<std::ptrdiff_t>(i), (*route)[i]) !=
        route->begin() + static_cast<std::ptrdiff_t>(i)) {
      return tp::Fail("the hint route crosses " + CellName((*route)[i]) + " twice");
    }
  }
  return {};
}

tp::Result<std::string> EncodeLevel(const Level& level) {
  // Every optional dereferenced below holds a value because of this check.
  if (const tp::Status fault = LevelCodeFault(level); !fault.ok()) return tp::Fail(fault.error());
  const int n = level.size;
  const auto cells = static_cast<uint32_t>(n * n);
  const BoardState board = BoardState::FromLevel(level);
  const Cell start = *board.StartCell(), goal = *board.GoalCell();
  auto index = [n](Cell c) { return static_cast<uint32_t>(c.y * n + c.x); };

  // DecodeLevel must read the fields in this very order with the same radices. For a 4x4 board the
  // size field is 4 - 2 = 2 out of 9 values, and each cell index is out of 16.
  std::vector<Field> fields{{static_cast<uint32_t>(level.mode), 2},
                            {static_cast<uint32_t>(n - kMinSize), kMaxSize - kMinSize + 1},
                            {static_cast<uint32_t>(level.targetMove), kMaxCodeTarget + 1},
                            {index(start), cells},
                            {static_cast<uint32_t>(board.At(start)->paths[0]), 4},
                            {index(goal), cells},
                            {static_cast<uint32_t>(board.At(goal)->paths[0]), 4}};
  std::vector<uint32_t> starCells;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const Cell c{x, y};
      // Both cells are already stored with their openings; the reading loop skips the same two.
      if (c == start || c == goal) continue;
      const TileP* t = board.At(c);
      // An absent or None tile stays kEmpty. A Normal piece open Up and Right has index 2 and
      // becomes 1 + 2 = 3; the same piece Fixed becomes 8 + 2 = 10.
      uint32_t symbol = kEmpty;
      if (t != nullptr && t->type == TileType::Normal) symbol = kFirstNormal + *PieceIndex(t->paths);
      if (t != nullptr && t->type == TileType::Fixed) symbol = t->paths.empty() ? kFixedBlank : kFirstFixed + *PieceIndex(t->paths);
      fields.push_back({symbol, kCellSymbols});
      if (t != nullptr && t->hasStar) starCells.push_back(index(c));
    }
  }
  // The count goes before the list so that the reader knows how many cell indices follow.
  fields.push_back({static_cast<uint32_t>(starCells.size()), kMaxStars + 1});
  for (uint32_t c : starCells) fields.push_back({c, cells});
  const auto route = RouteCells(level, board);
  // The length runs from 0 to `cells` inclusive, hence the extra one in the radix. The first cell
  // is not written, as it is the Start.
  fields.push_back({static_cast<uint32_t>(route->size()), cells + 1});
  for (std::size_t i = 1; i < route->size(); ++i) {
    fields.push_back({static_cast<uint32_t>(*DirectionBetween((*route)[i - 1], (*route)[i])), 4});
  }

  BigNumber number;
  // Going backwards leaves the first field as the innermost remainder, the one DivMod takes off
  // first.
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) number.MulAdd(it->radix, it->value);
  std::string digits;
  // The loop runs at least once, so even a number of zero gets a digit. Digits come out lowest
  // first and are reversed afterwards.
  do {
    digits += kDigits[number.DivMod(32)];
  } while (!number.IsZero());
  std::reverse(digits.begin(), digits.end());
  // The version character is part of `body`, so the check characters cover it too.
  const std::string body = kLevelCodeVersion + digits;
  return body + CheckOf(body);
}

tp::Result<Level> DecodeLevel(std::string_view text) {
  // Measured on the raw text, so separators count towards the limit.
  if (text.size() > kMaxLevelCodeText) {
    return tp::Fail("This is too long to be a level code.");
  }
  std::string code;
  for (char ch : text) {
    // Dropping these lets a code from GroupedCode, or one broken over lines, read back unchanged.
    if (ch == '-' || ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
    char c = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    if (kDigits.find(c) == std::string_view::npos) {
      // Only visible ASCII is quoted, and as the player typed it. A control character or one byte
      // of a longer UTF-8 character would not show properly in the message.
      const bool printable = static_cast<unsigned char>(ch) >= 0x21 && static_cast<unsigned char>(ch) < 0x7f;
      return tp::Fail(printable ? "\"" + std::string(1, ch) + "\" is not part of any level code."
                                : "A level code has only letters and digits.");
    }
    code += c;
  }
  if (code.empty()) {
    return tp::Fail("Type or paste a level code.");
  }
  // Tested before the check characters, so a code with a later version digit gets the update
  // message even if its layout differs.
  if (code[0] != kLevelCodeVersion) {
    const bool newer = code[0] > kLevelCodeVersion && code[0] <= '9';
    return tp::Fail(newer ? "This code comes from a newer Tilepath; update the game to play it."
                          : "This is not a level code.");
  }
  // The shortest form is the version, one digit and four check characters. The substr below relies
  // on this length.
  if (code.size() < 2 + kCheckChars) {
    return tp::Fail("This code is too short: part of it is missing.");
  }
  const std::string_view body = std::string_view(code).substr(0, code.size() - kCheckChars);
  if (CheckOf(body) != std::string_view(code).substr(body.size())) {
    return tp::Fail("This code is damaged: a character is wrong, missing or one too many.");
  }

  BigNumber number;
  // Starts at 1 to skip the version. Each find succeeds, because the loop above let through only
  // characters of kDigits.
  for (std::size_t i = 1; i < body.size(); ++i) number.MulAdd(32, static_cast<uint32_t>(kDigits.find(body[i])));
  // Each call takes the next field off the number, so the order of calls is the format. The result
  // is below the radix, which keeps cell indices inside `maps`.
  auto next = [&](uint32_t radix) { return number.DivMod(radix); };
  auto refuse = [](const std::string& why) -> tp::Result<Level> {
    return tp::Fail("This code does not hold a level the game can play: " + why + ".");
  };

  Level level;
  level.mode = static_cast<LevelMode>(next(2));
  level.size = static_cast<int>(next(kMaxSize - kMinSize + 1)) + kMinSize;
  level.targetMove = static_cast<int>(next(kMaxCodeTarget + 1));
  const int n = level.size;
  const auto cells = static_cast<uint32_t>(n * n);
  const uint32_t start = next(cells);
  const auto startOpening = static_cast<TilePath>(next(4));
  const uint32_t goal = next(cells);
  const auto goalOpening = static_cast<TilePath>(next(4));
  // Must come before the tiles are placed: the Goal would overwrite the Start.
  if (goal == start) return refuse("the Start and the Goal share a cell");
  level.maps.assign(cells, TileP{});
  level.maps[start] = {TileType::Start, {startOpening}, false};
  level.maps[goal] = {TileType::Goal, {goalOpening}, false};
  for (uint32_t i = 0; i < cells; ++i) {
    if (i == start || i == goal) continue;
    // Symbol 0 matches no branch below and leaves the cell empty.
    const uint32_t symbol = next(kCellSymbols);
    TileP& t = level.maps[i];
    if (symbol >= kFirstNormal && symbol < kFixedBlank) {
      const auto& p = kTwoOpeningPieces[symbol - kFirstNormal];
      t = {TileType::Normal, {p[0], p[1]}, false};
    } else if (symbol == kFixedBlank) {
      t = {TileType::Fixed, {}, false};
    } else if (symbol >= kFirstFixed) {
      const auto& p = kTwoOpeningPieces[symbol - kFirstFixed];
      t = {TileType::Fixed, {p[0], p[1]}, false};
    }
  }
  const uint32_t stars = next(kMaxStars + 1);
  for (uint32_t k = 0; k < stars; ++k) {
    TileP& t = level.maps[next(cells)];
    // A repeated index would leave fewer stars than the count says.
    if (t.hasStar) return refuse("a star is listed twice");
    t.hasStar = true;
  }
  const uint32_t routeLength = next(cells + 1);
  if (routeLength > 0) {
    // Turns the index back into a cell: on a 4x4 board, 6 is x = 2, y = 1.
    Cell c{static_cast<int>(start) % n, static_cast<int>(start) / n};
    level.hintPath.push_back(c.ToVec3());
    for (uint32_t k = 1; k < routeLength; ++k) {
      c = c.Neighbour(static_cast<TilePath>(next(4)));
      // Checked after each step, so no cell off the board enters the route.
      if (c.x < 0 || c.y < 0 || c.x >= n || c.y >= n) return refuse("the hint route leaves the board");
      level.hintPath.push_back(c.ToVec3());
    }
  }
  // Once all fields are read the quotient must be zero; anything left does not belong to the
  // level.
  if (!number.IsZero()) {
    return tp::Fail("This code is damaged: it holds more than a level.");
  }
  // Catches what the fields alone can still express: a star on the Start or an empty cell, a route
  // that crosses itself or one that ends away from the Goal.
  if (const tp::Status fault = LevelCodeFault(level); !fault.ok()) return refuse(fault.error());
  return level;
}

std::string GroupedCode(std::string_view code, char separator) {
  std::string grouped;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // The separator goes before characters 5, 10 and so on, never at the end: 12 characters become
    // groups of 5, 5 and 2.
    if (i > 0 && i % 5 == 0) grouped += separator;
    grouped += code[i];
  }
  return grouped;
}

}  // namespace rules
