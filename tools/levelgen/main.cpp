// levelgen: writes the 480 shipped level files from a seed, deterministically, and prints a summary.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/rules/level_file.h"
#include "puzzle/rules/generator.h"
#include "puzzle/rules/level_stats.h"
#include "puzzle/rules/seeded_random.h"
#include "tools/levelgen/curve.h"
#include "tools/levelcheck/symmetry.h"

namespace {

// Zero threads and an empty set of worlds mean "not given"; Parse replaces both, so the rest of
// the program sees at least one thread and one world.
struct Options {
  uint64_t seed = 20240611;
  std::string out = TILEPATH_SOURCE_DIR "/assets/levels";
  unsigned threads = 0;
  std::set<int> worlds;  // the worlds to make; the files of the others are kept as they are
};

void Usage() {
  std::fprintf(stderr, "usage: levelgen [--seed N] [--out DIR] [--threads N] [--worlds W,W,...]\n"
                       "  writes <DIR>/<Mode>/World_<w>/Level_<l>.json for every level of both modes;\n"
                       "  with --worlds only those worlds (0-3), checked against the files of the others\n");
}

// Nothing is returned for an unknown option, a missing value or a world out of range, and main
// answers that with the usage text and status 2.
std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances `i` past the value it hands out, so the loop does not take the value for an option;
    // null when the command line ends first.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seed") {
      const char* v = value();
      if (v == nullptr) return std::nullopt;
      o.seed = std::strtoull(v, nullptr, 10);
    } else if (a == "--out") {
      const char* v = value();
      if (v == nullptr) return std::nullopt;
      o.out = v;
    } else if (a == "--threads") {
      const char* v = value();
      if (v == nullptr) return std::nullopt;
      o.threads = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
    } else if (a == "--worlds") {
      const char* v = value();
      if (v == nullptr) return std::nullopt;
      for (const char* c = v; *c != 0; ++c) {
        if (*c == ',') continue;
        // Worlds are read digit by digit and commas are merely skipped, so "1,3" and "13" mean the
        // same. A world named twice counts once.
        if (*c < '0' || *c >= '0' + Const::NUMWORLD) return std::nullopt;
        o.worlds.insert(*c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (o.worlds.empty()) {
    for (int w = 0; w < Const::NUMWORLD; ++w) o.worlds.insert(w);
  }
  // hardware_concurrency may return 0 when the count is unknown; without the floor of 1 no worker
  // would start and every level would count as failed.
  if (o.threads == 0) o.threads = std::max(1u, std::thread::hardware_concurrency());
  return o;
}

// Depends on nothing but the run's seed, the level's place and the attempt, so neither thread
// order nor the choice of worlds changes a level's first board. The `index + 1` keeps the first
// level from using the bare seed, and attempt 0 leaves the last term at zero.
uint64_t LevelSeed(uint64_t seed, std::size_t index, int attempt) {
  rules::SeededRandom mix(seed ^ (0x51ed270b27aa1d3bULL * (index + 1)) ^ (0x2545f4914f6cdd1dULL * static_cast<uint64_t>(attempt)));
  return mix.Next();
}

// A level's place in the whole set, so its seed does not depend on which worlds are being made.
std::size_t SetIndex(const levelgen::LevelPlan& p) {
  // With 4 worlds of 60 levels, the mode of value 1, world 2, level 5 gets (1 * 4 + 2) * 60 + 5 =
  // 365.
  return (static_cast<std::size_t>(p.mode) * Const::NUMWORLD + static_cast<std::size_t>(p.world)) * Const::NUMLEVEL +
         static_cast<std::size_t>(p.level);
}

std::string Name(const levelgen::LevelPlan& p) { return LevelResourcePath(p.mode, p.world, p.level); }

// A Star level that cannot be made with a detour to its stars is made without one rather than failing
// the whole set; the note says which.
std::optional<rules::Generated> Make(levelgen::LevelPlan plan, uint64_t seed) {
  auto made = rules::GenerateLevel(plan, seed);
  // Without a detour in the plan there is nothing to relax, so a failure is final for this seed.
  if (made || !plan.starDetour) return made;
  // `plan` is a copy: the caller's plan keeps its detour, and a later attempt with another seed
  // tries for it again.
  plan.starDetour = false;
  made = rules::GenerateLevel(plan, seed);
  if (made) std::fprintf(stderr, "levelgen: %s made without a detour to its stars\n", Name(plan).c_str());
  return made;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    Usage();
    return 2;
  }
  std::vector<levelgen::LevelPlan> plans;
  for (const auto& p : levelgen::Curve()) {
    // Keeps the order of Curve, on which the handling of repeats below relies.
    if (options->worlds.count(p.world) != 0) plans.push_back(p);
  }
  const auto began = std::chrono::steady_clock::now();
  // Sized before the threads start and not resized while they run. Each worker writes only the
  // slot whose index it drew, so the results need no lock.
  std::vector<std::optional<rules::Generated>> made(plans.size());
  std::atomic<std::size_t> nextJob{0}, done{0};
  std::mutex printing;

  auto worker = [&] {
    // The atomic increment hands every index to one worker only; a worker ends when it draws an
    // index past the last plan.
    for (std::size_t i = nextJob++; i < plans.size(); i = nextJob++) {
      made[i] = Make(plans[i], LevelSeed(options->seed, SetIndex(plans[i]), 0));
      const std::size_t n = ++done;
      // Guards only the progress output. The count was taken before the lock, so two lines may
      // appear out of order.
      std::lock_guard lock(printing);
      if (n % 40 == 0 || n == plans.size() || !made[i]) {
        std::fprintf(stderr, "levelgen: %zu/%zu levels made (last %s: %s)\n", n, plans.size(), Name(plans[i]).c_str(),
                     made[i] ? ("optimal " + std::to_string(made[i]->optimal)).c_str() : "FAILED");
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < options->threads; ++t) pool.emplace_back(worker);
  // From here on one thread works alone, so `made` and the sets below are used without locks.
  for (auto& t : pool) t.join();

  // No two levels share a start board, and within a world no board is another turned or mirrored; a
  // repeat is made again from a new seed, in file order, so the output does not depend on thread timing.
  // The worlds not being made take part through their files.
  std::set<std::string> boards;
  // Keyed by mode and world, because boards that look alike are refused only within one world,
  // whereas `boards` spans the whole set.
  std::map<std::pair<int, int>, std::set<std::string>> lookalikes;
  rules::LevelStats stats;
  for (LevelMode mode : {LevelMode::Classic, LevelMode::Star}) {
    for (int w = 0; w < Const::NUMWORLD; ++w) {
      if (options->worlds.count(w) != 0) continue;
      for (int l = 0; l < Const::NUMLEVEL; ++l) {
        // Kept levels are read from the folder that will be written to, so making some worlds in a
        // new folder fails unless the others are there already. They are all entered before the
        // new levels are compared, so it is the new one that gives way.
        const auto load = rules::LoadLevelFile(rules::LevelFilePath(options->out, mode, w, l));
        if (!load.ok()) {
          std::fprintf(stderr, "levelgen: %s (world %d is kept, so its files must load)\n", load.error().c_str(), w);
          return 1;
        }
        boards.insert(BoardSignature(*load.value()));
        lookalikes[{static_cast<int>(mode), w}].insert(levelcheck::SymmetricSignature(*load.value()));
        // The file's own target stands in for the optimum here; kept levels are not solved again.
        stats.Add(mode, w, load.value()->size, load.value()->targetMove);
      }
    }
  }
  auto repeats = [&](const levelgen::LevelPlan& p, const Level& level) {
    // Looking up a world not seen yet creates an empty set for it, which counts as no repeat.
    return boards.count(BoardSignature(level)) != 0 ||
           lookalikes[{static_cast<int>(p.mode), p.world}].count(levelcheck::SymmetricSignature(level)) != 0;
  };
  int failures = 0;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    // Attempt 0 was the workers' pass, so retries start at 1 and end at 20. A retry that makes
    // nothing empties the slot, which ends the loop as well.
    for (int attempt = 1; made[i] && repeats(plans[i], made[i]->level) && attempt <= 20; ++attempt) {
      std::fprintf(stderr, "levelgen: %s repeats an earlier board, making it again\n", Name(plans[i]).c_str());
      made[i] = Make(plans[i], LevelSeed(options->seed, SetIndex(plans[i]), attempt));
    }
    // The loop may also stop because its attempts ran out with the last board still a repeat;
    // emptying the slot makes that count as a failure.
    if (made[i] && repeats(plans[i], made[i]->level)) made[i].reset();
    if (!made[i]) {
      std::fprintf(stderr, "levelgen: could not make %s (wanted %d moves)\n", Name(plans[i]).c_str(), plans[i].moves);
      ++failures;
      // Goes on after a failure, so one run names every level that could not be made.
      continue;
    }
    // Entered only once accepted: any sooner and the level would be found to repeat itself. Later
    // plans are compared with it from here on.
    boards.insert(BoardSignature(made[i]->level));
    lookalikes[{static_cast<int>(plans[i].mode), plans[i].world}].insert(levelcheck::SymmetricSignature(made[i]->level));
  }
  // Comes before the first save, so a run that misses even one level leaves the existing files as
  // they were.
  if (failures != 0) {
    std::fprintf(stderr, "levelgen: %d levels failed, nothing written\n", failures);
    return 1;
  }

  for (std::size_t i = 0; i < plans.size(); ++i) {
    const auto& p = plans[i];
    const std::string path = rules::LevelFilePath(options->out, p.mode, p.world, p.level);
    // Every slot is filled by now, as an empty one would have ended the run above. A failed save
    // stops here, and the files written before it remain.
    const tp::Status saved = rules::SaveLevelFile(made[i]->level, path);
    if (!saved.ok()) {
      std::fprintf(stderr, "levelgen: %s\n", saved.error().c_str());
      return 1;
    }
    stats.Add(p.mode, p.world, p.size, made[i]->optimal);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::fprintf(stderr, "levelgen: wrote %zu levels to %s in %.1f s (seed %llu, %u threads)\n%s", plans.size(),
               options->out.c_str(), seconds, static_cast<unsigned long long>(options->seed), options->threads,
               stats.Report().c_str());
  return 0;
}
