// Every level the game ships, loaded and solved once: the walk shared by the tests that check the whole set.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "puzzle/rules/level_file.h"
#include "puzzle/rules/solver.h"

namespace test_common {

// Calls `visit` with each shipped level's name (relative to assets/levels), the level and the solver's plan;
// a level that does not load or solve is a failure and is skipped. Returns how many levels were visited.
inline int ForEachSolvedShippedLevel(
    const std::function<void(const std::string& name, const Level& level, const rules::SolveResult& plan)>& visit) {
  const std::filesystem::path root = TILEPATH_SOURCE_DIR "/assets/levels";
  int levels = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().lexically_relative(root).string();
    const tp::Result<LevelPtr> load = rules::LoadLevelFile(entry.path().string());
    if (!load.ok()) {
      ADD_FAILURE() << load.error();
      continue;
    }
    const rules::SolveResult plan = rules::Solve(*load.value());
    if (!plan.solved()) {
      ADD_FAILURE() << name << ": the solver finds no solution";
      continue;
    }
    visit(name, *load.value(), plan);
    ++levels;
  }
  return levels;
}

}  // namespace test_common
