// Solver and level loading speed: all 480 shipped levels solved optimally, the worst one, and the load
// of a 6x6 level file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "puzzle/rules/level_file.h"
#include "puzzle/rules/solver.h"

namespace {

const std::string kLevels = TILEPATH_ASSETS_DIR "/levels";

struct Shipped {
  std::string name;
  Level level;
};

const std::vector<Shipped>& AllLevels() {
  static const std::vector<Shipped> levels = [] {
    std::vector<Shipped> out;
    for (LevelMode mode : {LevelMode::Classic, LevelMode::Star}) {
      for (int w = 0; w < Const::NUMWORLD; ++w) {
        for (int l = 0; l < Const::NUMLEVEL; ++l) {
          const auto load = rules::LoadLevelFile(rules::LevelFilePath(kLevels, mode, w, l));
          if (load.ok()) out.push_back({LevelResourcePath(mode, w, l), *load.level});
        }
      }
    }
    return out;
  }();
  return levels;
}

rules::SolveOptions OptionsFor(const Level& level) {
  rules::SolveOptions o;
  o.allStars = level.mode == LevelMode::Star;
  return o;
}

// One pass over every shipped level per iteration; reports the slowest level of the last pass.
void BM_SolveAllShippedLevels(benchmark::State& state) {
  const auto& levels = AllLevels();
  if (levels.size() != 480) {
    state.SkipWithError(("expected 480 levels in " + kLevels + ", found " + std::to_string(levels.size())).c_str());
    return;
  }
  double worst = 0;
  std::size_t worstIndex = 0, states = 0;
  for (auto _ : state) {
    worst = 0;
    states = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const auto began = std::chrono::steady_clock::now();
      const auto r = rules::Solve(levels[i].level, OptionsFor(levels[i].level));
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      benchmark::DoNotOptimize(r.moves);
      states += r.states;
      if (ms > worst) {
        worst = ms;
        worstIndex = i;
      }
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["states"] = static_cast<double>(states);
  state.SetLabel("worst " + levels[worstIndex].name);
}
BENCHMARK(BM_SolveAllShippedLevels)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The hardest shipped level alone, so its time is measured over many runs.
void BM_SolveWorstLevel(benchmark::State& state) {
  const auto& levels = AllLevels();
  if (levels.empty()) {
    state.SkipWithError("no levels");
    return;
  }
  std::size_t worst = 0, most = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto r = rules::Solve(levels[i].level, OptionsFor(levels[i].level));
    if (r.states > most) {
      most = r.states;
      worst = i;
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(rules::Solve(levels[worst].level, OptionsFor(levels[worst].level)).moves);
  state.SetLabel(levels[worst].name + " (" + std::to_string(most) + " states)");
}
BENCHMARK(BM_SolveWorstLevel)->Unit(benchmark::kMillisecond);

void BM_LoadLevel6x6(benchmark::State& state) {
  const std::string path = rules::LevelFilePath(kLevels, LevelMode::Classic, 3, 59);
  for (auto _ : state) {
    const auto load = rules::LoadLevelFile(path);
    if (!load.ok()) {
      state.SkipWithError(load.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(load.level->maps.size());
  }
}
BENCHMARK(BM_LoadLevel6x6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
