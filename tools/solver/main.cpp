// solver FILE...: prints the fewest moves for level files and one optimal move list.
#include <cstdio>
#include <string>

#include "puzzle/rules/level_file.h"
#include "puzzle/rules/solver.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: solver [--stars] FILE...\n"
                         "  --stars  Star levels: finish with every star on the route (the default for Star files)\n");
    return 2;
  }
  // Takes effect from its place in the argument list onward: in `solver a --stars b`, only b is
  // forced; a still follows its own mode.
  bool forceStars = false;
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--stars") {
      forceStars = true;
      continue;
    }
    const auto load = rules::LoadLevelFile(arg);
    if (!load.ok()) {
      std::fprintf(stderr, "%s\n", load.error().c_str());
      // A file that fails to load or solve is counted and skipped, so the later ones still run;
      // one failure makes the exit status 1, while 2 is kept for a call without arguments.
      ++failed;
      continue;
    }
    rules::SolveOptions options;
    options.allStars = forceStars || load.value()->mode == LevelMode::Star;
    const auto r = rules::Solve(*load.value(), options);
    if (!r.solved()) {
      // The temporary std::string lives until the whole printf statement ends, so its c_str()
      // stays valid for the call.
      std::printf("%s: %s%s%s\n", arg.c_str(), std::string(rules::ToString(r.status)).c_str(), r.error.empty() ? "" : ": ",
                  r.error.c_str());
      ++failed;
      continue;
    }
    std::printf("%s: %d moves (target %d, %zu arrangements searched)\n", arg.c_str(), r.moves,
                load.value()->targetMove, r.states);
    for (const rules::Move& m : r.moveList) std::printf("  (%d, %d) -> (%d, %d)\n", m.from.x, m.from.y, m.to.x, m.to.y);
  }
  return failed == 0 ? 0 : 1;
}
