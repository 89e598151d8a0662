// levelcheck [DIR]: re-verifies every shipped level file and exits non-zero naming each failing one.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "puzzle/rules/level_file.h"
#include "puzzle/rules/level_stats.h"
#include "tools/levelcheck/check.h"

namespace {

std::string Signature(const Level& level) {
  std::string s = std::to_string(level.size) + ":";
  for (const TileP& t : level.maps) {
    s += static_cast<char>('0' + static_cast<int>(t.type));
    for (TilePath p : t.paths) s += static_cast<char>('a' + static_cast<int>(p));
    s += t.hasStar ? "*," : ",";
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
    std::fprintf(stderr, "usage: levelcheck [DIR]   (default %s)\n", TILEPATH_SOURCE_DIR "/assets/levels");
    return 2;
  }
  const std::string root = argc == 2 ? argv[1] : TILEPATH_SOURCE_DIR "/assets/levels";
  rules::LevelStats stats;
  std::vector<std::string> failures;
  std::set<std::string> boards;
  const int total = 2 * Const::NUMWORLD * Const::NUMLEVEL;
  int checked = 0;
  for (LevelMode mode : {LevelMode::Classic, LevelMode::Star}) {
    for (int w = 0; w < Const::NUMWORLD; ++w) {
      for (int l = 0; l < Const::NUMLEVEL; ++l) {
        const std::string path = rules::LevelFilePath(root, mode, w, l);
        const auto load = rules::LoadLevelFile(path);
        std::vector<std::string> faults;
        if (!load.ok()) {
          failures.push_back(load.error);
        } else {
          const auto verdict = levelcheck::CheckLevel(*load.level, mode);
          faults = verdict.faults;
          if (!boards.insert(Signature(*load.level)).second) faults.push_back("shares its board with an earlier level");
          for (const std::string& f : faults) failures.push_back(path + ": " + f);
          if (verdict.optimal >= 0) stats.Add(mode, w, load.level->size, verdict.optimal);
        }
        if (++checked % 60 == 0) std::fprintf(stderr, "levelcheck: %d/%d files checked\n", checked, total);
      }
    }
  }
  std::fprintf(stderr, "%s", stats.Report().c_str());
  for (const std::string& f : failures) std::fprintf(stderr, "FAIL %s\n", f.c_str());
  if (!failures.empty()) {
    std::fprintf(stderr, "levelcheck: %zu faults in %s\n", failures.size(), root.c_str());
    return 1;
  }
  std::fprintf(stderr, "levelcheck: all %d levels in %s pass\n", total, root.c_str());
  return 0;
}
