// levelcheck [--curve FILE.svg] [--threads N] [DIR]: re-verifies every shipped level file and exits non-zero
// naming each failing one; draws the difficulty curve when asked.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/rules/level_file.h"
#include "puzzle/rules/level_stats.h"
#include "tools/levelcheck/check.h"
#include "tools/levelcheck/curve_picture.h"
#include "tools/levelcheck/symmetry.h"

namespace {

struct Job {
  LevelMode mode;
  int world, level;
  std::string path;
  // Filled in by the workers.
  std::vector<std::string> faults;
  std::string board;  // signature, empty when the file did not load
  std::string lookalike;  // the same under the eight turns and mirrors of the board
  int size = 0, optimal = -1;
};


void Check(Job& job) {
  const auto load = rules::LoadLevelFile(job.path);
  if (!load.ok()) {
    job.faults.push_back(load.error());
    return;
  }
  const auto verdict = levelcheck::CheckLevel(*load.value(), job.mode);
  for (const std::string& f : verdict.faults) job.faults.push_back(job.path + ": " + f);
  job.board = BoardSignature(*load.value());
  job.lookalike = levelcheck::SymmetricSignature(*load.value());
  job.size = load.value()->size;
  job.optimal = verdict.optimal;
}

// A thread count from the command line: a whole number from 1 to kMaxThreads.
constexpr unsigned kMaxThreads = 16;
bool ReadThreads(const std::string& text, unsigned& threads) {
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), last, threads);
  return !text.empty() && ec == std::errc() && ptr == last && threads >= 1 && threads <= kMaxThreads;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root = TILEPATH_SOURCE_DIR "/assets/levels";
  std::string curveFile;
  bool rootGiven = false;
  // Every core by default, so a designer waits least; a test run beside other tests passes a few.
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--curve" && i + 1 < argc) {
      curveFile = argv[++i];
    } else if (a == "--threads" && i + 1 < argc) {
      if (!ReadThreads(argv[++i], threads)) {
        std::fprintf(stderr, "levelcheck: --threads takes a number from 1 to %u, not \"%s\"\n", kMaxThreads, argv[i]);
        return 2;
      }
    } else if (a.rfind("-", 0) != 0 && !rootGiven) {
      root = a;
      rootGiven = true;
    } else {
      std::fprintf(stderr, "usage: levelcheck [--curve FILE.svg] [--threads N] [DIR]   (default %s)\n", TILEPATH_SOURCE_DIR "/assets/levels");
      return 2;
    }
  }
  std::vector<Job> jobs;
  for (LevelMode mode : {LevelMode::Classic, LevelMode::Star}) {
    for (int w = 0; w < Const::NUMWORLD; ++w) {
      for (int l = 0; l < Const::NUMLEVEL; ++l) jobs.push_back({mode, w, l, rules::LevelFilePath(root, mode, w, l), {}, {}, {}, 0, -1});
    }
  }

  // Each file is checked on its own; results are reported in file order afterwards.
  std::atomic<std::size_t> next{0}, done{0};
  std::mutex printing;
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      Check(jobs[i]);
      const std::size_t n = ++done;
      if (n % 60 == 0 || n == jobs.size()) {
        std::lock_guard lock(printing);
        std::fprintf(stderr, "levelcheck: %zu/%zu files checked\n", n, jobs.size());
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  rules::LevelStats stats;
  std::vector<std::string> failures;
  std::set<std::string> boards;
  // Within a world no board may be an earlier one turned or mirrored.
  std::map<std::pair<int, int>, std::map<std::string, std::string>> lookalikes;
  std::vector<levelcheck::CurvePoint> curve;
  for (Job& job : jobs) {
    if (!job.board.empty() && !boards.insert(job.board).second) {
      job.faults.push_back(job.path + ": shares its board with an earlier level");
    } else if (!job.lookalike.empty()) {
      auto& seen = lookalikes[{static_cast<int>(job.mode), job.world}];
      const auto [it, added] = seen.try_emplace(job.lookalike, job.path);
      if (!added) job.faults.push_back(job.path + ": looks like " + it->second + " turned or mirrored");
    }
    curve.push_back({job.mode, job.world, job.level, job.optimal});
    failures.insert(failures.end(), job.faults.begin(), job.faults.end());
    if (job.optimal >= 0) stats.Add(job.mode, job.world, job.size, job.optimal);
  }
  std::fprintf(stderr, "%s", stats.Report().c_str());
  if (!curveFile.empty()) {
    std::ofstream out(curveFile, std::ios::binary | std::ios::trunc);
    out << levelcheck::CurveSvg(curve);
    if (!out.flush()) {
      std::fprintf(stderr, "levelcheck: cannot write %s\n", curveFile.c_str());
      return 1;
    }
    std::fprintf(stderr, "levelcheck: curve drawn in %s\n", curveFile.c_str());
  }
  for (const std::string& f : failures) std::fprintf(stderr, "FAIL %s\n", f.c_str());
  if (!failures.empty()) {
    std::fprintf(stderr, "levelcheck: %zu faults in %s\n", failures.size(), root.c_str());
    return 1;
  }
  std::fprintf(stderr, "levelcheck: all %zu levels in %s pass\n", jobs.size(), root.c_str());
  return 0;
}
