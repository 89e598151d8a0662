// Level file parser, validator and writer on nlohmann/json.
#include "puzzle/rules/level_file.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace rules {

namespace {

using nlohmann::json;

// A parse step that failed: the message without the source name.
struct Fault {
  // Names the field or entry at fault; ParseLevel puts the source name in front.
  std::string what;
};

// Words the found type for messages of the form "must be X, not Y". Signed and unsigned integers
// share the default.
std::string KindOf(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    case json::value_t::number_float: return "a fraction";
    default: return "a number";
  }
}

// The result refers into `obj` and lives only as long as that document. `where` is a prefix such
// as "maps[3]: ", or empty for the record's own fields.
const json& Field(const json& obj, const char* name, const std::string& where) {
  auto it = obj.find(name);
  if (it == obj.end()) throw Fault{where + "field \"" + name + "\" is missing"};
  return *it;
}

// A misspelt or extra field fails the file instead of being ignored. Together with Field, this
// makes the listed names exactly the ones accepted.
void OnlyFields(const json& obj, std::initializer_list<const char*> names, const std::string& where) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool known = false;
    for (const char* n : names) known = known || it.key() == n;
    if (!known) throw Fault{where + "unknown field \"" + it.key() + "\""};
  }
}

int Int(const json& j, const std::string& what) {
  if (!j.is_number_integer()) throw Fault{what + " must be a whole number, not " + KindOf(j)};
  // Large unsigned values have to be caught before the conversion to long long:
  // 18446744073709551615 would turn into -1 and pass the range test below.
  if (j.is_number_unsigned() && j.get<unsigned long long>() > 2147483647ULL) throw Fault{what + " is out of range"};
  const auto v = j.get<long long>();
  if (v < -2147483648LL || v > 2147483647LL) throw Fault{what + " is out of range"};
  return static_cast<int>(v);
}

std::string Text(const json& j, const std::string& what) {
  if (!j.is_string()) throw Fault{what + " must be a string, not " + KindOf(j)};
  return j.get<std::string>();
}

// Every field is required, even `hasStar` when false and `paths` when empty. The index in messages
// counts from 0, in the order of the file.
TileP ParseTile(const json& j, std::size_t index) {
  const std::string where = "maps[" + std::to_string(index) + "]: ";
  if (!j.is_object()) throw Fault{where + "must be an object, not " + KindOf(j)};
  OnlyFields(j, {"type", "paths", "hasStar"}, where);
  TileP tile;
  const std::string typeName = Text(Field(j, "type", where), where + "\"type\"");
  const auto type = TileTypeFromString(typeName);
  if (!type) throw Fault{where + "unknown tile type \"" + typeName + "\""};
  tile.type = *type;

  const json& paths = Field(j, "paths", where);
  if (!paths.is_array()) throw Fault{where + "\"paths\" must be an array, not " + KindOf(paths)};
  for (const json& p : paths) {
    const std::string name = Text(p, where + "a \"paths\" entry");
    const auto path = TilePathFromString(name);
    if (!path) throw Fault{where + "unknown path \"" + name + "\""};
    // A piece's openings form a set, so a repeat is an error rather than a second way out.
    for (TilePath seen : tile.paths) {
      if (seen == *path) throw Fault{where + "opening \"" + name + "\" is listed twice"};
    }
    tile.paths.push_back(*path);
  }
  // Pieces open on one side (Start, Goal) or two: with three or more, a walk could choose its way out.
  if (tile.paths.size() > 2) {
    throw Fault{where + std::string(ToString(tile.type)) + " tile has " + std::to_string(tile.paths.size()) +
                " openings; a piece has at most two"};
  }
  // Only these two types must have an opening here; for the others an empty list is accepted.
  if ((tile.type == TileType::Start || tile.type == TileType::Goal) && tile.paths.empty()) {
    throw Fault{where + std::string(ToString(tile.type)) + " tile has no opening"};
  }

  const json& star = Field(j, "hasStar", where);
  if (!star.is_boolean()) throw Fault{where + "\"hasStar\" must be true or false, not " + KindOf(star)};
  tile.hasStar = star.get<bool>();
  return tile;
}

// A whole-number coordinate as written: 12, -1, 1e+300.
std::string Coordinate(double v) {
  // Large enough for 15 significant digits with sign, point and a three-digit exponent.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// Reads the numbers as doubles, so 3 and 3.0 are both accepted as whole, and narrows them only
// once they are known to lie on the board.
tp::Vec3 ParseHintCell(const json& j, std::size_t index, int size) {
  const std::string where = "hintPath[" + std::to_string(index) + "]: ";
  if (!j.is_array() || j.size() != 3) throw Fault{where + "must be [x, y, 0]"};
  double v[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (!j[i].is_number()) throw Fault{where + "must be [x, y, 0], not holding " + KindOf(j[i])};
    v[i] = j[i].get<double>();
    // The floor comparison alone would let infinity through, hence the separate finite test.
    if (!std::isfinite(v[i]) || v[i] != std::floor(v[i])) throw Fault{where + "coordinates must be whole numbers"};
  }
  if (v[2] != 0) throw Fault{where + "the third coordinate must be 0"};
  if (v[0] < 0 || v[1] < 0 || v[0] >= size || v[1] >= size) {
    // Printed as doubles: a far-off coordinate (1e300) has no integer to become.
    throw Fault{where + "cell (" + Coordinate(v[0]) + ", " + Coordinate(v[1]) + ") is outside the " +
                std::to_string(size) + "x" + std::to_string(size) + " board"};
  }
  // With coordinates below 10 the conversion to float is exact.
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), 0};
}

// Reads size before `maps` and `hintPath`, because both are measured against it. The first fault
// found is thrown and ends the reading.
Level ParseRecord(const json& root) {
  if (!root.is_object()) throw Fault{"a level must be a JSON object, not " + KindOf(root)};
  OnlyFields(root, {"mode", "size", "targetMove", "maps", "hintPath"}, "");
  Level level;
  const std::string modeName = Text(Field(root, "mode", ""), "\"mode\"");
  const auto mode = LevelModeFromString(modeName);
  if (!mode) throw Fault{"unknown mode \"" + modeName + "\""};
  level.mode = *mode;

  level.size = Int(Field(root, "size", ""), "\"size\"");
  // Bounded before it is squared below, which keeps the cell count between 4 and 100.
  if (level.size < 2 || level.size > 10) throw Fault{"size " + std::to_string(level.size) + " is outside 2..10"};

  level.targetMove = Int(Field(root, "targetMove", ""), "\"targetMove\"");
  if (level.targetMove < 0) throw Fault{"targetMove " + std::to_string(level.targetMove) + " is negative"};

  const json& maps = Field(root, "maps", "");
  if (!maps.is_array()) throw Fault{"\"maps\" must be an array, not " + KindOf(maps)};
  const std::size_t cells = static_cast<std::size_t>(level.size * level.size);
  // Fewer entries than cells are allowed; the remaining cells are empty.
  if (maps.size() > cells) {
    throw Fault{"maps has " + std::to_string(maps.size()) + " entries, more than the " + std::to_string(cells) +
                " cells of a " + std::to_string(level.size) + "x" + std::to_string(level.size) + " board"};
  }
  int starts = 0, goals = 0;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    level.maps.push_back(ParseTile(maps[i], i));
    // The comparison adds 1 or 0.
    starts += level.maps.back().type == TileType::Start;
    goals += level.maps.back().type == TileType::Goal;
  }
  // A board without a Start or Goal still loads here; LevelCodeFault is stricter and wants exactly
  // one of each.
  if (starts > 1) throw Fault{"more than one Start tile (" + std::to_string(starts) + ")"};
  if (goals > 1) throw Fault{"more than one Goal tile (" + std::to_string(goals) + ")"};

  const json& hint = Field(root, "hintPath", "");
  if (!hint.is_array()) throw Fault{"\"hintPath\" must be an array, not " + KindOf(hint)};
  if (hint.size() == 1) throw Fault{"hintPath has exactly one cell; a route needs none or at least two"};
  // A route visits each cell once at most.
  if (hint.size() > cells) {
    throw Fault{"hintPath has " + std::to_string(hint.size()) + " cells, more than the " + std::to_string(cells) +
                " cells of a " + std::to_string(level.size) + "x" + std::to_string(level.size) + " board"};
  }
  // Each cell is tested on its own against the board. Whether neighbours touch and the ends match
  // is judged in LevelCodeFault.
  for (std::size_t i = 0; i < hint.size(); ++i) level.hintPath.push_back(ParseHintCell(hint[i], i, level.size));
  return level;
}

}  // namespace

// The boundary where exceptions end: syntax errors and Faults from the helpers above become a
// failed Result that starts with the source name.
tp::Result<LevelPtr> ParseLevel(std::string_view text, std::string_view sourceName) {
  const std::string prefix = std::string(sourceName) + ": ";
  json root;
  try {
    // parse_error derives from json::exception, so its handler has to stand first for the byte
    // position to be reported.
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    return tp::Fail(prefix + "not JSON (byte " + std::to_string(e.byte) + ")");
  } catch (const json::exception& e) {  // a number no double holds (1e999) is not a syntax error
    return tp::Fail(prefix + "not readable JSON (" + e.what() + ")");
  }
  try {
    // The level is built as a changeable object and handed out as a pointer to const, so holders
    // can share it.
    return LevelPtr(std::make_shared<Level>(ParseRecord(root)));
  } catch (const Fault& f) {
    return tp::Fail(prefix + f.what);
  } catch (const json::exception& e) {
    return tp::Fail(prefix + e.what());
  }
}

tp::Result<LevelPtr> LoadLevelFile(const std::string& path) {
  std::error_code ec;
  // The error_code form does not throw. A folder, or a path whose status cannot be read, also
  // counts as missing.
  if (!std::filesystem::is_regular_file(path, ec)) return tp::Fail(path + ": missing");
  // Level files are a few kilobytes; anything huge is not one, and is not read into memory.
  constexpr std::uintmax_t kMaxBytes = 1 << 20;
  // The left side must run first, since it sets `ec`. A failed size query returns the largest
  // value, and `!ec` keeps that from being reported as a huge file. Exactly 1048576 bytes still
  // pass.
  if (std::filesystem::file_size(path, ec) > kMaxBytes && !ec)
    return tp::Fail(path + ": larger than 1 MB, not a level file");
  // Binary mode keeps the bytes as stored, so the byte position in a syntax error matches the
  // file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened has its fail bit set without end of file, and is reported
  // here.
  if (!in.good() && !in.eof()) return tp::Fail(path + ": cannot be read");
  return ParseLevel(text.str(), path);
}

// For root "levels", Classic, world 0 and level 3 this gives
// "levels/Classic/World_0/Level_3.json".
std::string LevelFilePath(const std::string& levelsRoot, LevelMode mode, int world, int level) {
  return levelsRoot + "/" + LevelResourcePath(mode, world, level) + ".json";
}

namespace {

// 3.0 becomes "3" and 1.5 stays "1.5". The size bound keeps the cast to long long in range.
std::string Num(float v) {
  // Cells are whole numbers; anything else is written with enough digits to read back the same.
  if (v == std::floor(v) && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

}  // namespace

// Builds the text by hand so that field order and line breaks are fixed: equal levels give equal
// bytes. The names come from ToString and need no escaping. A value outside its enumeration is
// written as "?", which ParseLevel refuses.
std::string WriteLevel(const Level& level) {
  std::string out = "{\n";
  out += "  \"mode\": \"" + std::string(ToString(level.mode)) + "\",\n";
  out += "  \"size\": " + std::to_string(level.size) + ",\n";
  out += "  \"targetMove\": " + std::to_string(level.targetMove) + ",\n";
  out += "  \"maps\": [";
  for (std::size_t i = 0; i < level.maps.size(); ++i) {
    const TileP& t = level.maps[i];
    // The comma goes before each entry but the first, so none trails the last, which JSON forbids.
    out += i == 0 ? "\n" : ",\n";
    out += "    {\"type\": \"" + std::string(ToString(t.type)) + "\", \"paths\": [";
    for (std::size_t k = 0; k < t.paths.size(); ++k) {
      out += (k ? ", \"" : "\"") + std::string(ToString(t.paths[k])) + "\"";
    }
    out += std::string("], \"hasStar\": ") + (t.hasStar ? "true" : "false") + "}";
  }
  // An empty list closes on the same line as "[]".
  out += level.maps.empty() ? "],\n" : "\n  ],\n";
  out += "  \"hintPath\": [";
  for (std::size_t i = 0; i < level.hintPath.size(); ++i) {
    const tp::Vec3& v = level.hintPath[i];
    out += (i ? ", [" : "[") + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + "]";
  }
  out += "]\n}\n";
  return out;
}

// Writes a temporary file first and then renames it over the target, so a failed write leaves an
// existing level file as it was.
tp::Status SaveLevelFile(const Level& level, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  // A bare file name has no parent folder to create. Folders that already exist are not an error.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return tp::Fail(path + ": cannot create folder (" + ec.message() + ")");
  // Placed beside the target, so the rename stays within one file system.
  const std::string temp = path + ".tmp";
  {
    // The enclosing block closes the stream before the rename; some platforms refuse to rename an
    // open file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << WriteLevel(level);
    // Pushes buffered bytes out so that an error such as a full disk shows in the test that
    // follows.
    out.flush();
    if (!out) {
      fs::remove(temp, ec);
      return tp::Fail(path + ": cannot write");
    }
  }
  // Replaces an existing file of that name.
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return tp::Fail(path + ": cannot replace (" + ec.message() + ")");
  }
  return tp::Status::Ok();
}

}  // namespace rules
