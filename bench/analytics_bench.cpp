// Analytics on the main thread: what logging one ad event costs the caller (the file write happens on the
// analytics writer thread), and the writer's own throughput to the event file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/services/analytics.h"

namespace {

using tp::services::Analytics;

std::string BenchDir() {
  auto dir = std::filesystem::temp_directory_path() / "tilepath-analytics-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The caller's share: building the line and queueing it. Flushed outside the timing every 1000 events so
// the queue stays as short as in play.
void BM_LogEventOnTheCallingThread(benchmark::State& state) {
  Analytics::Reset();
  Analytics::SetDataDir(BenchDir());
  Analytics::SetAnalyticsCollectionEnabled(true);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Analytics::LogEvent("Admob_INT_Request", "", ""));
    if (++n % 1000 == 0) {
      state.PauseTiming();
      Analytics::Flush();
      state.ResumeTiming();
    }
  }
  Analytics::Flush();
  Analytics::Reset();
}
BENCHMARK(BM_LogEventOnTheCallingThread);

// The writer thread's rate: 1000 events queued and written to the file (with rotation at the default cap).
void BM_WriteThousandEvents(benchmark::State& state) {
  Analytics::Reset();
  Analytics::SetDataDir(BenchDir());
  Analytics::SetAnalyticsCollectionEnabled(true);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) Analytics::LogEvent("Admob_RWD_Show", "", "");
    Analytics::Flush();
  }
  Analytics::Reset();
}
BENCHMARK(BM_WriteThousandEvents)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
