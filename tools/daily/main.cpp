// daily: the daily puzzle from the command line.
//   daily DATE...                 each date's plan, proven optimum, work, time, fingerprint and board
//   daily --rewrite FILE          remakes the boards of the dates listed in a table file (see tests/data)
//   daily --curve FILE.svg [--from DATE] [--days N]   draws the week over N dates (default 364 from 2027-01-04)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzle/rules/board_state.h"
#include "puzzle/rules/daily/daily_puzzle.h"
#include "tools/daily/week_picture.h"

using rules::Level;
using rules::TileP;
using rules::TilePath;
using rules::TileType;
using rules::ToString;

namespace {

using Clock = std::chrono::steady_clock;

void Usage() {
  std::fprintf(stderr,
               "usage: daily DATE...                 each date's board (dates as YYYY-MM-DD)\n"
               "       daily --rewrite FILE          remakes the boards of the dates a table file lists\n"
               "       daily --curve FILE.svg [--from DATE] [--days N]   the week's curve over N dates\n");
}

// The board as the rules tests write it: rows from the top, Start/Goal/Fixed as S/G/F before the openings.
std::string Drawing(const Level& level) {
  // Rows are walked from the highest y down, so the cell at y = 0 ends up on the last line of the
  // text. BoardState is built from the level first because At answers by cell.
  const rules::BoardState b = rules::BoardState::FromLevel(level);
  std::string out;
  for (int y = b.Size() - 1; y >= 0; --y) {
    out += "   ";
    for (int x = 0; x < b.Size(); ++x) {
      const TileP* t = b.At({x, y});
      std::string cell;
      if (t == nullptr) {
        cell = ".";
      } else {
        // At most one letter is set here. A tile of another type keeps an empty prefix and shows
        // only the first letter of each opening, then a star mark.
        if (t->type == TileType::Start) cell = "S";
        if (t->type == TileType::Goal) cell = "G";
        if (t->type == TileType::Fixed) cell = "F";
        for (TilePath p : t->paths) cell += ToString(p).front();
        if (t->hasStar) cell += "*";
      }
      // Every cell is padded, or cut, to four characters so the columns line up. The widest
      // regular case is a Fixed tile with two openings and a star: one letter, two openings and
      // "*" make exactly four.
      cell.resize(4, ' ');
      out += " " + cell;
    }
    out += "\n";
  }
  return out;
}

// A generated puzzle together with the milliseconds Make spent on it, so that Show and Curve can
// report timing without measuring it themselves.
struct Made {
  rules::DailyPuzzle puzzle;
  double ms = 0;
};

// Times one call of MakeDailyPuzzle and passes its failure on as nullopt. The end time is read
// while the result is built, so drawing, fingerprinting and file output are not part of ms.
std::optional<Made> Make(const rules::CalendarDate& date) {
  const auto began = Clock::now();
  auto puzzle = rules::MakeDailyPuzzle(date);
  if (!puzzle) return std::nullopt;
  return Made{std::move(*puzzle), std::chrono::duration<double, std::milli>(Clock::now() - began).count()};
}

// Handles the dates one by one and carries on after a bad one; failures are only counted, and a
// single one turns the exit code into 1. A text that is no date is reported on stderr, while a
// date without a board gets its line on stdout among the others.
int Show(const std::vector<std::string>& dates) {
  int failed = 0;
  for (const std::string& text : dates) {
    const auto date = rules::ParseDate(text);
    if (!date) {
      std::fprintf(stderr, "daily: \"%s\" is not a date (YYYY-MM-DD, years %d to %d)\n", text.c_str(), rules::kFirstYear,
                   rules::kLastYear);
      ++failed;
      continue;
    }
    const auto made = Make(*date);
    if (!made) {
      std::printf("%s: no board\n", text.c_str());
      ++failed;
      continue;
    }
    const rules::DailyPuzzle& p = made->puzzle;
    // The temporary strings behind the c_str() calls live until the whole printf call has ended,
    // so they need no names. Drawing comes last because it brings its own line ends, including the
    // final one. The first move count is the level's target, the one in brackets the plan's depth,
    // and the two may differ.
    std::printf("%s %s: %s %dx%d, %d moves (planned %d), fingerprint %s, %zu work in %d boards, %.1f ms\n%s",
                text.c_str(), std::string(rules::ToString(p.plan.weekday)).c_str(),
                std::string(ToString(p.level.mode)).c_str(), p.level.size, p.level.size, p.level.targetMove,
                p.plan.board.moves, rules::BoardFingerprint(p.level).c_str(), p.work, p.boards, made->ms,
                Drawing(p.level).c_str());
  }
  return failed == 0 ? 0 : 1;
}

// Remakes every listed date in memory and opens the file for writing only after the last one
// succeeded. A date that fails therefore leaves the old table as it was.
int Rewrite(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, text that is not JSON gives a discarded value, which the next
  // check catches along with a file that could not be opened. contains must come before the []
  // access, since reading a missing key of a const object is undefined.
  const nlohmann::json old = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || old.is_discarded() || !old.contains("boards") || !old["boards"].is_array()) {
    std::fprintf(stderr, "daily: %s is not a table of daily boards\n", file.c_str());
    return 1;
  }
  // Starting from a copy keeps any other top-level fields of the table; only version and boards
  // are replaced.
  nlohmann::json table = old;
  table["version"] = rules::kDailyVersion;
  table["boards"] = nlohmann::json::array();
  for (const auto& entry : old["boards"]) {
    // The date is the only field taken from an old entry. Everything else is worked out again, so
    // values edited by hand in the other fields do not survive.
    const std::string dateText = entry.value("date", "");
    const auto date = rules::ParseDate(dateText);
    // A text that does not parse and a date that yields no board both end up as an empty optional,
    // and share the message below.
    const auto made = date ? Make(*date) : std::nullopt;
    if (!made) {
      std::fprintf(stderr, "daily: no board for \"%s\"\n", dateText.c_str());
      return 1;
    }
    const Level& level = made->puzzle.level;
    // Each inner pair starts with a string, so the JSON library turns the list into an object and
    // not into an array of arrays.
    table["boards"].push_back({{"date", dateText},
                               {"weekday", rules::ToString(made->puzzle.plan.weekday)},
                               {"mode", ToString(level.mode)},
                               {"size", level.size},
                               {"target", level.targetMove},
                               {"fingerprint", rules::BoardFingerprint(level)}});
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << table.dump(2) << "\n";
  // Flushing here brings buffered write errors to light before success is reported. A failed open
  // is caught as well, because the stream is already in a failed state.
  if (!out.flush()) {
    std::fprintf(stderr, "daily: cannot write %s\n", file.c_str());
    return 1;
  }
  std::fprintf(stderr, "daily: %zu boards written to %s\n", table["boards"].size(), file.c_str());
  return 0;
}

// Makes one board per day and draws them only when all of them exist; the first day without a
// board ends the run before the output file is touched.
int Curve(const std::string& file, const rules::CalendarDate& from, int days) {
  std::vector<daily_tool::DayResult> results;
  double total = 0, worst = 0;
  const int first = rules::DayNumber(from);
  // Counting in day numbers lets the range cross month and year ends without special cases. The
  // end is exclusive, so days = 7 covers from and the six dates after it.
  for (int d = first; d < first + days; ++d) {
    const auto made = Make(rules::DateOfDay(d));
    if (!made) {
      std::fprintf(stderr, "daily: no board for %s\n", rules::FormatDate(rules::DateOfDay(d)).c_str());
      return 1;
    }
    // The level's target move count serves as the optimal value of the picture, so the drawing
    // shows what was generated and not what was planned.
    results.push_back({made->puzzle.plan.weekday, made->puzzle.level.targetMove});
    total += made->ms;
    worst = std::max(worst, made->ms);
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << daily_tool::WeekSvg(results, std::to_string(days) + " dates from " + rules::FormatDate(from));
  if (!out.flush()) {
    std::fprintf(stderr, "daily: cannot write %s\n", file.c_str());
    return 1;
  }
  std::fprintf(stderr, "daily: %d dates drawn in %s (%.0f ms in all, the slowest %.1f ms)\n", days, file.c_str(), total,
               worst);
  return 0;
}

}  // namespace

// The first argument alone picks the mode. Anything but the two known options goes to Show as a
// date, so options must come first. Exit code 2 means wrong usage, 1 a failure while working.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    Usage();
    return 2;
  }
  if (args[0] == "--rewrite") {
    if (args.size() != 2) {
      Usage();
      return 2;
    }
    return Rewrite(args[1]);
  }
  if (args[0] == "--curve") {
    if (args.size() < 2) {
      Usage();
      return 2;
    }
    // 2027-01-04 is a Monday and 364 days are 52 full weeks, so by default each weekday gets the
    // same 52 samples.
    rules::CalendarDate from{2027, 1, 4};
    int days = 364;
    // Options are read in pairs of name and value, and a repeated option overrides the earlier
    // one. An unknown name, an unreadable date or a count that atoi does not read as positive
    // falls through to the usage text.
    for (std::size_t i = 2; i + 1 < args.size(); i += 2) {
      if (args[i] == "--from" && rules::ParseDate(args[i + 1])) {
        from = *rules::ParseDate(args[i + 1]);
      } else if (args[i] == "--days" && std::atoi(args[i + 1].c_str()) > 0) {
        days = std::atoi(args[i + 1].c_str());
      } else {
        Usage();
        return 2;
      }
    }
    // The mode, the file and complete pairs always add up to an even count. With five arguments
    // the loop reads the pair at 2 and 3 and stops before the lone one at 4, which is caught here.
    if (args.size() % 2 != 0) {
      Usage();
      return 2;
    }
    return Curve(args[1], from, days);
  }
  return Show(args);
}
