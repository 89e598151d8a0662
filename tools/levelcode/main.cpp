// levelcode: level codes from the command line.
//   levelcode FILE...        the code of each level file
//   levelcode --read CODE    the level a code holds, as a level file on standard output
//   levelcode --lengths      code lengths of the shipped levels by board size
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "puzzle/rules/level_code.h"
#include "puzzle/rules/level_file.h"

namespace {

// Gives up at the first level that cannot be loaded or encoded, so figures are printed only for
// the complete set.
int Lengths() {
  const std::string root = TILEPATH_SOURCE_DIR "/assets/levels";
  std::map<int, std::vector<std::size_t>> bySize;
  for (LevelMode mode : {LevelMode::Classic, LevelMode::Star}) {
    for (int w = 0; w < Const::NUMWORLD; ++w) {
      for (int l = 0; l < Const::NUMLEVEL; ++l) {
        const auto load = rules::LoadLevelFile(rules::LevelFilePath(root, mode, w, l));
        // A failed load is turned into a failed code with the same message, so the one check below
        // covers both steps.
        const auto code =
            load.ok() ? rules::EncodeLevel(*load.value()) : tp::Result<std::string>(tp::Fail(load.error()));
        if (!code.ok()) {
          std::fprintf(stderr, "levelcode: %s: %s\n", LevelResourcePath(mode, w, l).c_str(), code.error().c_str());
          return 1;
        }
        // A code that is ok implies a load that was ok, so the level can be read here.
        bySize[load.value()->size].push_back(code.value().size());
      }
    }
  }
  // The map yields the board sizes in ascending order, and a size gets an entry only together with
  // its first length, so no list is empty.
  for (auto& [size, lengths] : bySize) {
    std::sort(lengths.begin(), lengths.end());
    // For an even count the median is the upper of the two middle values: with 4 lengths it is the
    // third.
    std::printf("%dx%d: %zu levels, code lengths %zu/%zu/%zu characters (min/median/max), without the dashes\n", size,
                size, lengths.size(), lengths.front(), lengths[lengths.size() / 2], lengths.back());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(stderr, "usage: levelcode FILE... | levelcode --read CODE | levelcode --lengths\n");
    return 2;
  }
  if (args[0] == "--lengths") return Lengths();
  if (args[0] == "--read") {
    // The code must arrive as a single argument; one broken up by spaces is refused.
    if (args.size() != 2) return 2;
    const auto read = rules::DecodeLevel(args[1]);
    if (!read.ok()) {
      std::fprintf(stderr, "levelcode: %s\n", read.error().c_str());
      return 1;
    }
    // Errors go to stderr and fputs adds no newline, so redirected output holds exactly the text
    // WriteLevel made.
    std::fputs(rules::WriteLevel(*read).c_str(), stdout);
    return 0;
  }
  // A file that fails does not stop the others; it only turns the exit status to 1 at the end.
  int failed = 0;
  for (const std::string& file : args) {
    const auto load = rules::LoadLevelFile(file);
    const auto code =
        load.ok() ? rules::EncodeLevel(*load.value()) : tp::Result<std::string>(tp::Fail(load.error()));
    if (code.ok()) {
      std::printf("%s: %s\n", file.c_str(), rules::GroupedCode(code.value()).c_str());
    } else {
      std::fprintf(stderr, "%s: no code: %s\n", file.c_str(), code.error().c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
