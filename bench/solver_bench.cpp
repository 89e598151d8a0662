// Solver and level loading speed: all 480 shipped levels solved optimally, the worst one, and the load
// of a 7x7 level file; each solver figure for the present solver and for the earlier one beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/baseline/solver.h"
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
          if (load.ok()) out.push_back({LevelResourcePath(mode, w, l), *load.value()});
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

using SolveFn = rules::SolveResult (*)(const Level&, const rules::SolveOptions&);
const SolveFn kPresent = &rules::Solve;
const SolveFn kEarlier = &baseline_solver::Solve;

// One pass over every shipped level per iteration; reports the slowest level of the last pass. For the
// present solver a level whose answer differs from its target is an error: a fast wrong solver measures
// nothing. The earlier one let a three-star finish pass through a complete path (where the game ends), so
// on a few Star levels it answers less; those are counted as `short`.
void SolveAll(benchmark::State& state, SolveFn solve) {
  const bool present = solve == kPresent;
  const auto& levels = AllLevels();
  if (levels.size() != 480) {
    state.SkipWithError(("expected 480 levels in " + kLevels + ", found " + std::to_string(levels.size())).c_str());
    return;
  }
  double worst = 0;
  std::size_t worstIndex = 0, states = 0, shortAnswers = 0;
  for (auto _ : state) {
    worst = 0;
    states = 0;
    shortAnswers = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const auto began = std::chrono::steady_clock::now();
      const auto r = solve(levels[i].level, OptionsFor(levels[i].level));
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      if (!present && r.moves < levels[i].level.targetMove && levels[i].level.mode == LevelMode::Star) {
        ++shortAnswers;
      } else if (r.moves != levels[i].level.targetMove) {
        state.SkipWithError((levels[i].name + ": " + std::to_string(r.moves) + " moves, target " +
                             std::to_string(levels[i].level.targetMove)).c_str());
        return;
      }
      states += r.states;
      if (ms > worst) {
        worst = ms;
        worstIndex = i;
      }
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["states"] = static_cast<double>(states);
  if (!present) state.counters["short"] = static_cast<double>(shortAnswers);
  state.SetLabel("worst " + levels[worstIndex].name);
}
BENCHMARK_CAPTURE(SolveAll, present, kPresent)->Name("BM_SolveAllShippedLevels/present")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(SolveAll, earlier, kEarlier)->Name("BM_SolveAllShippedLevels/earlier")->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The level that needs the most arrangements (by the present solver) alone, so its time is measured
// over many runs.
void SolveWorst(benchmark::State& state, SolveFn solve) {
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
  std::size_t states = 0;
  for (auto _ : state) {
    const auto r = solve(levels[worst].level, OptionsFor(levels[worst].level));
    states = r.states;
    benchmark::DoNotOptimize(r.moves);
  }
  state.SetLabel(levels[worst].name + " (" + std::to_string(states) + " states)");
}
BENCHMARK_CAPTURE(SolveWorst, present, kPresent)->Name("BM_SolveWorstLevel/present")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveWorst, earlier, kEarlier)->Name("BM_SolveWorstLevel/earlier")->Unit(benchmark::kMillisecond);

void BM_LoadLevel7x7(benchmark::State& state) {
  const std::string path = rules::LevelFilePath(kLevels, LevelMode::Classic, 3, 59);
  for (auto _ : state) {
    const auto load = rules::LoadLevelFile(path);
    if (!load.ok()) {
      state.SkipWithError(load.error().c_str());
      return;
    }
    benchmark::DoNotOptimize(load.value()->maps.size());
  }
}
BENCHMARK(BM_LoadLevel7x7)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
