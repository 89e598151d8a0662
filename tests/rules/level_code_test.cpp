// Level codes: every shipped level travels as a code and comes back the same; damaged, foreign and hostile
// codes are refused with a message for the player and never give a board the game cannot hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/rules/level_code.h"
#include "puzzle/rules/level_file.h"

namespace {

const std::string kLevels = TILEPATH_ASSETS_DIR "/levels";

// The level as a code gives it back: every cell listed, openings in order.
Level Normalized(Level level) {
  level.maps.resize(static_cast<std::size_t>(level.size * level.size));
  for (TileP& t : level.maps) std::sort(t.paths.begin(), t.paths.end());
  return level;
}

std::vector<Level> ShippedLevels() {
  std::vector<Level> levels;
  for (LevelMode mode : {LevelMode::Classic, LevelMode::Star}) {
    for (int w = 0; w < Const::NUMWORLD; ++w) {
      for (int l = 0; l < Const::NUMLEVEL; ++l) {
        const auto load = rules::LoadLevelFile(rules::LevelFilePath(kLevels, mode, w, l));
        EXPECT_TRUE(load.ok()) << load.error();
        if (load.ok()) levels.push_back(*load.value());
      }
    }
  }
  return levels;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

TEST(LevelCode, EveryShippedLevelRoundTrips) {
  const auto levels = ShippedLevels();
  ASSERT_EQ(levels.size(), 480u);
  std::size_t longest = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("shipped level " + std::to_string(i));
    const auto written = rules::EncodeLevel(levels[i]);
    ASSERT_TRUE(written.ok()) << written.error();
    longest = std::max(longest, written.value().size());
    const auto read = rules::DecodeLevel(written.value());
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, Normalized(levels[i]));
    EXPECT_EQ(rules::EncodeLevel(*read).value(), written.value());
    // As the game shows it, typed in lower case, or with O for 0 and I or L for 1.
    const std::string grouped = rules::GroupedCode(written.value());
    std::string misread = written.value();
    for (char& c : misread) c = c == '0' ? 'O' : c == '1' ? (i % 2 == 0 ? 'I' : 'l') : c;
    for (const std::string& typed :
         {grouped, rules::GroupedCode(written.value(), ' '), Lower(grouped), " " + written.value() + "\n", misread}) {
      const auto again = rules::DecodeLevel(typed);
      ASSERT_TRUE(again.ok()) << typed << ": " << again.error();
      EXPECT_EQ(*again, *read);
    }
  }
  EXPECT_LE(longest * 2, rules::kMaxLevelCodeText);
}

// Every slip a player can make typing or copying a code: a character changed, dropped, doubled, or two
// swapped. None of them gives a level; each says the code is damaged or wrong.
TEST(LevelCode, DamagedCodesAreRefused) {
  const auto levels = ShippedLevels();
  for (std::size_t pick : {0u, 131u, 299u, 479u}) {
    const std::string code = rules::EncodeLevel(levels[pick]).value();
    std::vector<std::string> damaged;
    for (std::size_t i = 0; i < code.size(); ++i) {
      for (char c : std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
        if (c == code[i]) continue;
        std::string s = code;
        s[i] = c;
        damaged.push_back(s);
      }
      damaged.push_back(code.substr(0, i) + code.substr(i + 1));
      damaged.push_back(code.substr(0, i + 1) + code.substr(i));
      if (i + 1 < code.size() && code[i] != code[i + 1]) {
        std::string s = code;
        std::swap(s[i], s[i + 1]);
        damaged.push_back(s);
      }
    }
    for (const std::string& s : damaged) {
      const auto read = rules::DecodeLevel(s);
      ASSERT_FALSE(read.ok()) << "level " << pick << ": " << s << " was read as a level";
      EXPECT_FALSE(read.error().empty());
    }
  }
}

TEST(LevelCode, MessagesSayWhatIsWrong) {
  const std::string good = rules::EncodeLevel(ShippedLevels()[7]).value();
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"", "Type or paste a level code."},
      {" - ", "Type or paste a level code."},
      {"https://tilepath.example/?level=" + good, "\":\" is not part of any level code."},
      {good + "U", "\"U\" is not part of any level code."},
      {"1ABC\xc3\xa9", "A level code has only letters and digits."},
      {std::string(rules::kMaxLevelCodeText + 1, '1'), "This is too long to be a level code."},
      {"2" + good.substr(1), "This code comes from a newer Tilepath; update the game to play it."},
      {"A" + good.substr(1), "This is not a level code."},
      {"1ABC", "This code is too short: part of it is missing."},
      {good.substr(0, good.size() - 1), "This code is damaged: a character is wrong, missing or one too many."},
  };
  for (const Case& c : cases) {
    const auto read = rules::DecodeLevel(c.text);
    EXPECT_FALSE(read.ok()) << c.text;
    EXPECT_EQ(read.error(), c.message) << c.text;
  }
}

// Codes written field by field as the format lays them out (docs/daily.md), with a correct check, so that
// only the content is wrong: the reader must refuse it before it makes a board.
struct RawCode {
  std::vector<std::pair<uint32_t, uint32_t>> fields;  // value, radix
  std::string Text() const {
    std::vector<uint32_t> number;  // 32-bit limbs from the lowest
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
      uint64_t carry = it->first;
      for (uint32_t& limb : number) {
        const uint64_t v = uint64_t{limb} * it->second + carry;
        limb = static_cast<uint32_t>(v);
        carry = v >> 32;
      }
      if (carry != 0) number.push_back(static_cast<uint32_t>(carry));
    }
    const std::string digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    std::string out;
    do {
      uint64_t rest = 0;
      for (std::size_t i = number.size(); i-- > 0;) {
        const uint64_t v = (rest << 32) | number[i];
        number[i] = static_cast<uint32_t>(v / 32);
        rest = v % 32;
      }
      while (!number.empty() && number.back() == 0) number.pop_back();
      out += digits[rest];
    } while (!number.empty());
    std::reverse(out.begin(), out.end());
    std::string body = "1" + out;
    uint32_t h = 0x811c9dc5u;
    for (unsigned char c : body) h = (h ^ c) * 0x01000193u;
    std::string check(4, '0');
    for (int i = 3; i >= 0; --i, h >>= 5) check[static_cast<std::size_t>(i)] = digits[h & 31];
    return body + check;
  }
};

// A 2x2 board: Start at cell 0 opening Right (3), Goal at cell 1 opening Left (2), then cells 2 and 3.
RawCode TwoByTwo(uint32_t cell2, uint32_t cell3) {
  return {{{0, 2}, {0, 9}, {1, 1000}, {0, 4}, {3, 4}, {1, 4}, {2, 4}, {cell2, 14}, {cell3, 14}}};
}

TEST(LevelCode, ContentTheGameCannotHoldIsRefused) {
  // The smallest good code: a finished 2x2 board without stars and without a hint.
  RawCode good = TwoByTwo(0, 7);
  good.fields.push_back({0, 4});
  good.fields.push_back({0, 5});
  const auto read = rules::DecodeLevel(good.Text());
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read->size, 2);
  EXPECT_EQ(read->maps[3].type, TileType::Fixed);

  struct Case {
    const char* name;
    RawCode code;
    std::string because;
  };
  std::vector<Case> cases;
  RawCode sameCell = good;
  sameCell.fields[5].first = 0;  // the Goal on the Start's cell
  cases.push_back({"sameCell", sameCell, "the Start and the Goal share a cell"});
  RawCode starTwice = TwoByTwo(1, 7);
  starTwice.fields.insert(starTwice.fields.end(), {{2, 4}, {2, 4}, {2, 4}, {0, 5}});
  cases.push_back({"starTwice", starTwice, "a star is listed twice"});
  RawCode starOnStart = TwoByTwo(1, 7);
  starOnStart.fields.insert(starOnStart.fields.end(), {{1, 4}, {0, 4}, {0, 5}});
  cases.push_back({"starOnStart", starOnStart, "a star lies on the Start at (1, 1)"});
  RawCode starOnEmpty = TwoByTwo(0, 7);
  starOnEmpty.fields.insert(starOnEmpty.fields.end(), {{1, 4}, {2, 4}, {0, 5}});
  cases.push_back({"starOnEmpty", starOnEmpty, "a star lies on an empty cell at (1, 2)"});
  RawCode offBoard = good;
  offBoard.fields.back() = {2, 5};
  offBoard.fields.push_back({1, 4});  // Down from the bottom row
  cases.push_back({"routeOffBoard", offBoard, "the hint route leaves the board"});
  RawCode wrongEnd = good;
  wrongEnd.fields.back() = {2, 5};
  wrongEnd.fields.push_back({0, 4});  // Up, to cell 2 instead of the Goal
  cases.push_back({"routeMissesGoal", wrongEnd, "the hint route does not run from the Start to the Goal"});
  RawCode oneCell = good;
  oneCell.fields.back() = {1, 5};
  cases.push_back({"routeOfOneCell", oneCell, "the hint route does not run from the Start to the Goal"});
  for (const Case& c : cases) {
    const auto r = rules::DecodeLevel(c.code.Text());
    EXPECT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.error(), "This code does not hold a level the game can play: " + c.because + ".") << c.name;
  }
  RawCode extra = good;
  extra.fields.push_back({1, 2});  // a field past the end of the level
  EXPECT_EQ(rules::DecodeLevel(extra.Text()).error(), "This code is damaged: it holds more than a level.");
}

// A level the game cannot hold never gets a code: the editor shows why instead.
TEST(LevelCode, LevelsWithoutACode) {
  Level base = ShippedLevels()[0];
  struct Case {
    const char* name;
    void (*change)(Level&);
    std::string because;
  };
  const Case cases[] = {
      {"tooLarge", [](Level& l) { l.size = 11; }, "the board is 11x11; codes hold boards from 2x2 to 10x10"},
      {"noGoal", [](Level& l) {
         for (TileP& t : l.maps) {
           if (t.type == TileType::Goal) t = TileP{};
         }
       }, "the board has no Goal"},
      {"twoStarts", [](Level& l) {
         for (TileP& t : l.maps) {
           if (t.type == TileType::None) t = {TileType::Start, {TilePath::Up}, false};
         }
       }, "the board has more than one Start"},
      {"threeOpenings", [](Level& l) {
         for (TileP& t : l.maps) {
           if (t.type == TileType::Normal) {
             t.paths = {TilePath::Up, TilePath::Down, TilePath::Left};
             break;
           }
         }
       }, "the tile at "},
      {"fourStars", [](Level& l) {
         int n = 0;
         for (TileP& t : l.maps) {
           if (t.type == TileType::Normal && n++ < 4) t.hasStar = true;
         }
       }, "the board has more than three stars"},
      {"hugeTarget", [](Level& l) { l.targetMove = 1000; }, "the target of 1000 moves is outside 0 to 999"},
      {"routeJumps", [](Level& l) { l.hintPath.erase(l.hintPath.begin() + 1); }, "the hint route "},
  };
  for (const Case& c : cases) {
    Level level = base;
    c.change(level);
    const auto written = rules::EncodeLevel(level);
    EXPECT_FALSE(written.ok()) << c.name;
    EXPECT_EQ(written.error().rfind(c.because, 0), 0u) << c.name << ": " << written.error();
  }
}

}  // namespace
