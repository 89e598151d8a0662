// Whole-process start-up: from spawning `tilepath --headless` to its first presented frame of scene 1 (and, to
// show where the time goes, of scene 0), next to the floor of a bare SDL2 program presenting one frame onto a
// surface and through a window of the video driver in use, measured in the same run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string DataDir() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/tilepath-bench-XXXXXX";
    const char* d = mkdtemp(tmpl);
    return std::string(d ? d : "/tmp");
  }();
  return dir;
}

bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_BareSdlFirstFrame(benchmark::State& state) {
  for (auto _ : state)
    if (!Run({TILEPATH_BINARY_DIR "/bench/bare_sdl_frame", "--headless"})) state.SkipWithError("bare program failed");
}

void BM_BareSdlWindowFirstFrame(benchmark::State& state) {
  for (auto _ : state)
    if (!Run({TILEPATH_BINARY_DIR "/bench/bare_sdl_frame"})) state.SkipWithError("bare program failed");
}

void BM_TilepathToFirstFrameOfScene0(benchmark::State& state) {
  for (auto _ : state)
    if (!Run({TILEPATH_BINARY_DIR "/tilepath", "--headless", "--data-dir", DataDir(), "--exit-on-scene", "0"}))
      state.SkipWithError("tilepath failed");
}

void BM_TilepathToFirstFrameOfScene1(benchmark::State& state) {
  for (auto _ : state)
    if (!Run({TILEPATH_BINARY_DIR "/tilepath", "--headless", "--data-dir", DataDir(), "--exit-on-scene", "1"}))
      state.SkipWithError("tilepath failed");
}

}  // namespace

BENCHMARK(BM_BareSdlFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BareSdlWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_TilepathToFirstFrameOfScene0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_TilepathToFirstFrameOfScene1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
