// levelgen: writes the 480 shipped level files from a seed, deterministically, and prints a summary.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/rules/level_file.h"
#include "puzzle/rules/level_stats.h"
#include "tools/levelgen/curve.h"
#include "tools/levelgen/generator.h"

namespace {

struct Options {
  uint64_t seed = 20240611;
  std::string out = TILEPATH_SOURCE_DIR "/assets/levels";
  unsigned threads = 0;
};

void Usage() {
  std::fprintf(stderr, "usage: levelgen [--seed N] [--out DIR] [--threads N]\n"
                       "  writes <DIR>/<Mode>/World_<w>/Level_<l>.json for every level of both modes\n");
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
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
    } else {
      return std::nullopt;
    }
  }
  if (o.threads == 0) o.threads = std::max(1u, std::thread::hardware_concurrency());
  return o;
}

uint64_t LevelSeed(uint64_t seed, std::size_t index, int attempt) {
  levelgen::Random mix(seed ^ (0x51ed270b27aa1d3bULL * (index + 1)) ^ (0x2545f4914f6cdd1dULL * static_cast<uint64_t>(attempt)));
  return mix.Next();
}

std::string Name(const levelgen::LevelPlan& p) { return LevelResourcePath(p.mode, p.world, p.level); }

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    Usage();
    return 2;
  }
  const auto plans = levelgen::Curve();
  const auto began = std::chrono::steady_clock::now();
  std::vector<std::optional<levelgen::Generated>> made(plans.size());
  std::atomic<std::size_t> nextJob{0}, done{0};
  std::mutex printing;

  auto worker = [&] {
    for (std::size_t i = nextJob++; i < plans.size(); i = nextJob++) {
      made[i] = levelgen::GenerateLevel(plans[i], LevelSeed(options->seed, i, 0));
      const std::size_t n = ++done;
      std::lock_guard lock(printing);
      if (n % 40 == 0 || n == plans.size() || !made[i]) {
        std::fprintf(stderr, "levelgen: %zu/%zu levels made (last %s: %s)\n", n, plans.size(), Name(plans[i]).c_str(),
                     made[i] ? ("optimal " + std::to_string(made[i]->optimal)).c_str() : "FAILED");
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < options->threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  // No two levels share a start board; a repeat is made again from a new seed, in file order, so the
  // output does not depend on thread timing.
  std::set<std::string> boards;
  int failures = 0;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    for (int attempt = 1; made[i] && boards.count(BoardSignature(made[i]->level)) != 0; ++attempt) {
      std::fprintf(stderr, "levelgen: %s repeats an earlier board, making it again\n", Name(plans[i]).c_str());
      made[i] = levelgen::GenerateLevel(plans[i], LevelSeed(options->seed, i, attempt));
    }
    if (!made[i]) {
      std::fprintf(stderr, "levelgen: could not make %s (wanted %d moves)\n", Name(plans[i]).c_str(), plans[i].moves);
      ++failures;
      continue;
    }
    boards.insert(BoardSignature(made[i]->level));
  }
  if (failures != 0) {
    std::fprintf(stderr, "levelgen: %d levels failed, nothing written\n", failures);
    return 1;
  }

  rules::LevelStats stats;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const auto& p = plans[i];
    const std::string path = rules::LevelFilePath(options->out, p.mode, p.world, p.level);
    const std::string fault = rules::SaveLevelFile(made[i]->level, path);
    if (!fault.empty()) {
      std::fprintf(stderr, "levelgen: %s\n", fault.c_str());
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
