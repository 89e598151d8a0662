// A date's board: its plan from the week's curve, then the shared generator within the day's budget.
#include "puzzle/rules/daily/daily_puzzle.h"

#include <cstdint>

namespace rules {

// Builds a date's level by handing the plan's board, seed and limits to the generator, and
// condenses a level into a short hash for comparison.
std::optional<DailyPuzzle> MakeDailyPuzzle(const CalendarDate& date) {
  if (!IsValid(date)) return std::nullopt;
  DailyPuzzle p;
  p.plan = PlanFor(date);
  auto made = GenerateLevel(p.plan.board, p.plan.seed, p.plan.limits);
  if (!made) return std::nullopt;
  p.level = std::move(made->level);
  p.work = made->work;
  p.boards = made->boards;
  return p;
}

// The separators keep neighbouring fields from running together, and the order of the hint path
// counts.
std::string BoardFingerprint(const Level& level) {
  std::string text = std::string(ToString(level.mode)) + "|" + BoardSignature(level) + "|" +
                     std::to_string(level.targetMove) + "|";
  for (const tp::Vec3& c : level.hintPath) {
    text += std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y)) + ";";
  }
  // 64-bit FNV-1a.
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 0x100000001b3ULL;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  // Filled from the last digit, lowest four bits first, so leading zeros stay and the length is
  // fixed.
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kHex[h & 0xf];
  return out;
}

}  // namespace rules
