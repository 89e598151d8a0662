// Frame cost of real screens: the game screen while the ball runs and the level grid while it scrolls, next to
// the strict floor (strict_floor.h: an opaque window-sized background copied without blending and 40
// translucent 128x128 quads made at their pixel size), at phone window sizes, headless.
//
//   screen_frame_bench [--runs N]      a markdown table: per case and size the median over N runs (default 3) of
//                                      each run's median frame, and of its ratio to the floor measured in that run
//   screen_frame_bench --scenes [--runs N]
//                                      the slowest frame (wall clock, and the main thread's CPU time) and the
//                                      frames over 33 ms while a player walks home -> world list -> level grid ->
//                                      a level -> home three times at 540 wide (each change loads a scene and
//                                      draws its first frame)
//   screen_frame_bench --scenes --detail
//                                      one walk, printing each frame over 12 ms: its number, wall and CPU time,
//                                      the screen after it and its start on the monotonic clock (for
//                                      `perf record -k CLOCK_MONOTONIC` and `perf report --time`)
//   screen_frame_bench --count CASE W  runs one case (floor, game or grid) with callgrind instrumentation around
//                                      the measured frames only:
//                                      valgrind --tool=callgrind --instr-atstart=no screen_frame_bench ...
#include <SDL.h>
#include <time.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/ball_run_level.h"
#include "app/harness.h"
#include "flow/main_controller.h"
#include "flow/prefs.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "puzzle/board.h"
#include "puzzle/rules/solver.h"
#include "puzzle/tile.h"
#include "strict_floor.h"

using puzzle::Board;
using flow::MainController;
using flow::Prefs;

namespace {

constexpr int kFrames = 90;

double MedianMs(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Per frame: wall-clock milliseconds, the calling thread's CPU milliseconds (which other work on the machine
// does not inflate: time spent waiting for a core or the disk shows as wall minus CPU) and the start on the
// monotonic clock in seconds.
struct Frames {
  std::vector<double> ms, cpuMs, startS;
  void Append(const Frames& more) {
    ms.insert(ms.end(), more.ms.begin(), more.ms.end());
    cpuMs.insert(cpuMs.end(), more.cpuMs.begin(), more.cpuMs.end());
    startS.insert(startS.end(), more.startS.begin(), more.startS.end());
  }
};

// Times `frames` calls of `frame`; with `count` set, only those calls are instrumented by callgrind.
Frames MeasureFrames(int frames, bool count, const std::function<void()>& frame) {
  Frames f;
  if (count) CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = ThreadCpuMs();
    frame();
    f.cpuMs.push_back(ThreadCpuMs() - cpu0);
    f.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    f.startS.push_back(std::chrono::duration<double>(t0.time_since_epoch()).count());
  }
  if (count) CALLGRIND_STOP_INSTRUMENTATION;
  return f;
}

std::vector<double> Measure(int frames, bool count, const std::function<void()>& frame) {
  return MeasureFrames(frames, count, frame).ms;
}

std::vector<double> Floor(int w, bool count) {
  std::vector<bench::FloorQuad> quads;
  for (int i = 0; i < 40; ++i)
    quads.push_back({24.0f + static_cast<float>(i % 5) * 136, 120.0f + static_cast<float>(i / 5) * 136, 128, 128,
                     0xC0F3E9D2});
  bench::StrictFloor floor(w, quads);
  if (!floor.ok()) {
    std::fprintf(stderr, "the floor cannot draw: %s\n", SDL_GetError());
    return {};
  }
  return Measure(kFrames, count, [&] { floor.Frame(); });
}

// A headless game of the given window width in a fresh private data folder; nullptr (logged) when it cannot start.
struct BenchGame {
  std::filesystem::path data;
  std::unique_ptr<app::App> app;
  ~BenchGame() {
    app.reset();
    std::filesystem::remove_all(data);
  }
};

std::unique_ptr<BenchGame> StartGame(int w, const std::string& name) {
  auto game = std::make_unique<BenchGame>();
  game->data = std::filesystem::temp_directory_path() / ("tilepath-" + name + "-bench-" + std::to_string(w));
  std::filesystem::remove_all(game->data);
  app::Options o;
  o.headless = true;
  o.dataDir = game->data.string();
  o.assetsDir = TILEPATH_ASSETS_DIR;
  o.skipWelcomeGift = true;
  o.windowWidth = w;
  o.windowHeight = w * 16 / 9;
  std::string error;
  game->app = app::App::Create(o, error);
  if (!game->app) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  return game;
}

// The game screen on the last level of Classic world 4, measured over the frames after the winning slide while the ball rolls.
std::vector<double> BallRun(int w, bool count) {
  auto started = StartGame(w, "ball");
  if (!started) return {};
  app::App* game = started->app.get();
  app::Harness harness(*game);
  app::PrepareBallRunLevel();
  harness.Wait(2.5);
  harness.Tap("Canvas/Home/PlayButton");
  harness.Wait(1.5);
  Board* board = Board::instance.get();
  if (!board || !board->loaded()) {
    std::fprintf(stderr, "the game screen did not load a level\n");
    return {};
  }
  rules::SolveResult plan = rules::Solve(board->CurrentState());
  for (const rules::Move& m : plan.moveList) {
    board = Board::instance.get();
    const tp::Affine frame = board->GetTile(m.from.ToVec3())->gameObject()->parent()->WorldMatrix();
    harness.Drag(frame.Apply(board->CellCentre(m.from.ToVec3()).xy()),
                 frame.Apply(board->CellCentre(m.to.ToVec3()).xy()), 0.12f);
    harness.Wait(0.1);
  }
  if (!MainController::instance || !MainController::instance->isComplete) {
    std::fprintf(stderr, "the level did not complete\n");
    return {};
  }
  return Measure(kFrames, count, [&] { game->Step(); });
}

// The level grid of a world, measured while a finger drags it up and down (every frame moves the content).
std::vector<double> GridScroll(int w, bool count) {
  auto started = StartGame(w, "grid");
  if (!started) return {};
  app::App* game = started->app.get();
  app::Harness harness(*game);
  Prefs::SetUnlockedLevel("Classic", 0, 30);
  harness.Wait(2.5);
  harness.Tap("Canvas/Home/ClassicButton");
  harness.Wait(1.0);
  harness.Tap("Canvas/Worlds/World_0");
  harness.Wait(1.0);
  if (game->engine().scenes().activeSceneIndex() != 3) {
    std::fprintf(stderr, "the level grid did not open\n");
    return {};
  }
  auto feed = [](tp::InputEvent::Type type, tp::Vec2 canvas) {
    tp::InputEvent e;
    e.type = type;
    e.screen = tp::Camera::main().CanvasToScreen(canvas);
    tp::Input::Feed(e);
  };
  feed(tp::InputEvent::Type::PointerDown, {0, -300});
  game->Step();
  int frame = 0;
  auto ms = Measure(kFrames, count, [&] {
    // Up and down by 600 units every 30 frames, so the grid never rests against an end.
    float phase = static_cast<float>(frame++ % 60) / 30.0f;
    float y = -300 + 600 * (phase < 1 ? phase : 2 - phase);
    feed(tp::InputEvent::Type::PointerMove, {0, y});
    game->Step();
  });
  feed(tp::InputEvent::Type::PointerUp, {0, 0});
  game->Step();
  return ms;
}

// Every frame of three walks home -> world list -> level grid -> a level -> home, pause card's home button;
// with `detail`, each frame over 12 ms is printed as it happens.
Frames SceneWalk(int w, bool detail) {
  auto started = StartGame(w, "scenes");
  if (!started) return {};
  app::App* game = started->app.get();
  app::Harness harness(*game);
  harness.Wait(2.5);
  Frames all;
  auto wait = [&](double seconds) {
    auto steps = static_cast<int>(seconds * 60);
    const Frames more = MeasureFrames(steps, false, [&] { game->Step(); });
    for (size_t i = 0; detail && i < more.ms.size(); ++i)
      if (more.ms[i] > 12)
        std::printf("frame %zu: %.1f ms, %.1f ms CPU, screen %d after it, from %.6f s\n", all.ms.size() + i,
                    more.ms[i], more.cpuMs[i], game->engine().scenes().activeSceneIndex(), more.startS[i]);
    all.Append(more);
  };
  // A tap's own two frames are timed too: a scene may load in the frame that handles the release.
  auto tap = [&](const char* path) {
    tp::GameObject* target = harness.Find(path);
    if (!target || !target->activeInHierarchy()) {
      std::fprintf(stderr, "%s is not showing\n", path);
      return false;
    }
    for (auto type : {tp::InputEvent::Type::PointerDown, tp::InputEvent::Type::PointerUp}) {
      tp::InputEvent e;
      e.type = type;
      e.screen = tp::Camera::main().CanvasToScreen(app::Harness::CentreOf(*target));
      tp::Input::Feed(e);
      wait(1.0 / 60);
    }
    return true;
  };
  for (int round = 0; round < 3; ++round) {
    if (!tap("Canvas/Home/ClassicButton")) return {};
    wait(1.0);
    if (!tap("Canvas/Worlds/World_0")) return {};
    wait(1.0);
    if (!tap("Canvas/Levels/Scroll/Viewport/Content/Level_0")) return {};
    wait(1.5);
    if (!tap("Canvas/Game/PauseButton")) return {};
    wait(0.5);
    if (!tap("Canvas/Dialogs/PauseDialog/Card/HomeButton")) return {};
    wait(1.5);
    if (game->engine().scenes().activeSceneIndex() != 1) {
      std::fprintf(stderr, "the walk did not come home\n");
      return {};
    }
  }
  return all;
}

int SceneWalkTable(int runs) {
  std::vector<double> worst, worstCpu, over, total;
  for (int r = 0; r < runs; ++r) {
    const Frames f = SceneWalk(540, false);
    if (f.ms.empty()) return 1;
    worst.push_back(*std::max_element(f.ms.begin(), f.ms.end()));
    worstCpu.push_back(*std::max_element(f.cpuMs.begin(), f.cpuMs.end()));
    over.push_back(static_cast<double>(std::count_if(f.ms.begin(), f.ms.end(), [](double m) { return m > 33.3; })));
    double sum = 0;
    for (double m : f.ms) sum += m;
    total.push_back(sum);
  }
  std::printf("| three walks home -> world list -> level grid -> a level -> home, 540x960 (median of %d runs) | "
              "|\n|---|---|\n| slowest frame | %.1f ms |\n| slowest frame, main thread CPU time | %.1f ms |\n"
              "| frames over 33 ms | %.0f |\n| all frames of the walk | %.0f ms |\n",
              runs, MedianMs(worst), MedianMs(worstCpu), MedianMs(over), MedianMs(total));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  tp::Log::SetEcho(false);
  if (argc == 4 && std::string(argv[1]) == "--count") {
    std::string which = argv[2];
    int w = std::stoi(argv[3]);
    auto ms = which == "floor" ? Floor(w, true) : which == "grid" ? GridScroll(w, true) : BallRun(w, true);
    return ms.empty() ? 1 : 0;
  }
  int runs = 3;
  if (argc == 3 && std::string(argv[1]) == "--runs") runs = std::max(1, std::stoi(argv[2]));
  if (argc == 3 && std::string(argv[1]) == "--scenes" && std::string(argv[2]) == "--detail")
    return SceneWalk(540, true).ms.empty() ? 1 : 0;
  if (argc >= 2 && std::string(argv[1]) == "--scenes") {
    if (argc == 4 && std::string(argv[2]) == "--runs") runs = std::max(1, std::stoi(argv[3]));
    return SceneWalkTable(runs);
  }
  using Case = std::vector<double> (*)(int, bool);
  const struct {
    const char* name;
    Case run;
  } cases[] = {{"strict floor: opaque background copied + 40 translucent quads", Floor},
               {"game screen, 7x7 board, while the ball runs", BallRun},
               {"level grid, while a finger scrolls it", GridScroll}};
  const int widths[] = {540, 720};
  // Each run measures the floor and then each screen, seconds apart, so a ratio is taken under the same load;
  // the table gives the medians of the runs' times and of their ratios.
  std::vector<double> ms[3][2], ratio[3][2];
  for (int r = 0; r < runs; ++r)
    for (int k = 0; k < 2; ++k) {
      double floorMs = 0;
      for (int i = 0; i < 3; ++i) {
        auto frames = cases[i].run(widths[k], false);
        if (frames.empty()) return 1;
        const double median = MedianMs(frames);
        if (i == 0) floorMs = median;
        ms[i][k].push_back(median);
        ratio[i][k].push_back(median / floorMs);
      }
    }
  std::printf("| case (ms per frame: median of %d runs, each the median of %d frames) | 540x960 | x floor | 720x1280 | "
              "x floor |\n|---|---|---|---|---|\n", runs, kFrames);
  for (int i = 0; i < 3; ++i) {
    std::printf("| %s |", cases[i].name);
    for (int k = 0; k < 2; ++k) std::printf(" %.3f | %.2fx |", MedianMs(ms[i][k]), MedianMs(ratio[i][k]));
    std::printf("\n");
  }
  return 0;
}
