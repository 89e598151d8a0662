// Whole-process start-up: from spawning `tilepath --headless` to its first presented frame of scene 1 (and, to
// show where the time goes, of scene 0), next to the floor of a bare SDL2 program presenting one frame onto a
// surface and through a window of the video driver in use, measured in the same run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// Spawns the program and returns the seconds until it says it has presented its frame (its shutdown after
// that is not counted), or a negative number when it failed.
double TimeToPresent(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  double seconds = -1;
  if (spawned == 0) {
    char buf[256];
    std::string seen;
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
      seen.append(buf, static_cast<size_t>(n));
      if (seen.find("presented") != std::string::npos) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        break;
      }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1;
  }
  close(fds[0]);
  return seconds;
}

void Time(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    double s = TimeToPresent(args);
    if (s < 0) {
      state.SkipWithError("the program failed");
      break;
    }
    state.SetIterationTime(s);
  }
}

void BM_BareSdlFirstFrame(benchmark::State& state) { Time(state, {TILEPATH_BINARY_DIR "/bench/bare_sdl_frame", "--headless"}); }

void BM_BareSdlWindowFirstFrame(benchmark::State& state) { Time(state, {TILEPATH_BINARY_DIR "/bench/bare_sdl_frame"}); }

void BM_TilepathToFirstFrameOfScene0(benchmark::State& state) {
  Time(state, {TILEPATH_BINARY_DIR "/tilepath", "--headless", "--skip-welcome-gift", "--data-dir", DataDir(),
               "--exit-on-scene", "0"});
}

void BM_TilepathToFirstFrameOfScene1(benchmark::State& state) {
  Time(state, {TILEPATH_BINARY_DIR "/tilepath", "--headless", "--skip-welcome-gift", "--data-dir", DataDir(),
               "--exit-on-scene", "1"});
}

}  // namespace

BENCHMARK(BM_BareSdlFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_BareSdlWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_TilepathToFirstFrameOfScene0)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_TilepathToFirstFrameOfScene1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
