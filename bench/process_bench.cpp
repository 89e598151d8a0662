// Whole-process figures, each the median of several spawns, printed as markdown tables: the time from spawning
// the game to its first frame (the loading screen) and to the home screen taking touches, the shutdown after
// that (from the frame to the process's end), and peak resident memory; next to a bare SDL2 program
// presenting one frame on the game's own drawing path (bare_sdl_frame). Headless always; in a real window when
// DISPLAY is set, for the game's own renderer choice and for each renderer forced through TILEPATH_RENDERER, each
// next to the floor on that path: software into the window's pixels for the game's choice (the window system
// here has no GPU) and for software, an accelerated renderer for accelerated.
//
//   process_bench [--runs N] [--game BUILD_DIR]
//     --runs N     N spawns per figure (default 5)
//     --game DIR   the game (DIR/tilepath) and assets (DIR/assets) of another build, such as a baseline, measured
//                  next to this build's floor program
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Spawned {
  bool ok = false;
  double toPresentMs = 0;  // spawn to the line saying the frame is on screen
  double shutdownMs = 0;   // that line to the process's end
  double peakMiB = 0;      // the most resident memory it held
};

// Runs `args` with `env` added to this environment; the program prints a line with "presented" once its frame
// is on screen (or ends without one, when `present` is false: then only its end and memory count).
Spawned Run(const std::vector<std::string>& args, const std::vector<std::string>& env, bool present = true) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    bool replaced = false;
    for (const std::string& o : env) replaced |= entry.compare(0, o.find('=') + 1, o, 0, o.find('=') + 1) == 0;
    if (!replaced) environment.push_back(entry);
  }
  environment.insert(environment.end(), env.begin(), env.end());
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  Spawned result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  auto at = start;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return result;
  }
  bool seen = false;
  std::string out;
  char buf[256];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) {
    out.append(buf, static_cast<size_t>(n));
    if (!seen && out.find("presented") != std::string::npos) {
      seen = true;
      at = std::chrono::steady_clock::now();
    }
  }
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  using Ms = std::chrono::duration<double, std::milli>;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (seen || !present);
  result.toPresentMs = Ms(at - start).count();
  result.shutdownMs = Ms(end - at).count();
  result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return result;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Figures {
  bool ok = true;
  double toPresentMs = 0, shutdownMs = 0, peakMiB = 0;
};

Figures Median(int runs, const std::vector<std::string>& args, const std::vector<std::string>& env,
               bool present = true) {
  std::vector<double> t, s, m;
  Figures f;
  for (int i = 0; i < runs; ++i) {
    Spawned r = Run(args, env, present);
    if (!r.ok) {
      f.ok = false;
      return f;
    }
    t.push_back(r.toPresentMs);
    s.push_back(r.shutdownMs);
    m.push_back(r.peakMiB);
  }
  f.toPresentMs = Median(t);
  f.shutdownMs = Median(s);
  f.peakMiB = Median(m);
  return f;
}

std::string Cell(const Figures& f, double value, const char* unit, double floor = 0) {
  if (!f.ok) return "failed";
  char text[64];
  if (floor > 0) std::snprintf(text, sizeof text, "%.1f %s (%.1fx)", value, unit, value / floor);
  else std::snprintf(text, sizeof text, "%.1f %s", value, unit);
  return text;
}

// A fresh settings folder per figure, started past the welcome gift, so every spawn opens the same screens.
std::string FreshDataDir() {
  char tmpl[] = "/tmp/tilepath-process-bench-XXXXXX";
  const char* d = mkdtemp(tmpl);
  return d ? d : "/tmp";
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::string gameDir = TILEPATH_BINARY_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--game" && i + 1 < argc) {
      gameDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: process_bench [--runs N] [--game BUILD_DIR]\n");
      return 2;
    }
  }
  const std::string game = gameDir + "/tilepath", bare = std::string(TILEPATH_BINARY_DIR) + "/bench/bare_sdl_frame";
  const std::string assets = gameDir + "/assets";
  std::vector<std::string> dirs;
  auto gameArgs = [&](std::vector<std::string> extra) {
    dirs.push_back(FreshDataDir());
    std::vector<std::string> a{game, "--skip-welcome-gift", "--assets", assets, "--data-dir", dirs.back()};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  };

  const std::vector<std::string> headless{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  std::printf("Headless (software renderer on a surface, dummy audio), median of %d spawns:\n\n", runs);
  std::printf("| what | spawn to frame | shutdown after it | peak RSS |\n|---|---|---|---|\n");
  Figures bareHeadless = Median(runs, {bare, "--headless"}, headless);
  std::printf("| bare SDL2 program: clear, present | %s | %s | %s |\n",
              Cell(bareHeadless, bareHeadless.toPresentMs, "ms").c_str(),
              Cell(bareHeadless, bareHeadless.shutdownMs, "ms").c_str(),
              Cell(bareHeadless, bareHeadless.peakMiB, "MiB").c_str());
  for (int scene : {0, 1}) {
    Figures f = Median(runs, gameArgs({"--headless", "--exit-on-scene", std::to_string(scene)}), headless);
    std::printf("| Tilepath: %s | %s | %s | %s |\n",
                scene == 0 ? "first frame (loading screen)" : "home screen taking touches",
                Cell(f, f.toPresentMs, "ms", bareHeadless.toPresentMs).c_str(),
                Cell(f, f.shutdownMs, "ms").c_str(), Cell(f, f.peakMiB, "MiB").c_str());
  }
  std::fflush(stdout);

  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    struct Choice {
      const char* name;
      const char* value;  // TILEPATH_RENDERER, empty for the game's own choice
      const char* floor;  // the bare program's option for the same drawing path
    } choices[] = {{"default choice", "", ""}, {"software", "software", ""},
                   {"accelerated", "accelerated", "--accelerated"}};
    // A session: home, world list, level grid, a level, then the script's end closes the game.
    dirs.push_back(FreshDataDir());
    const std::string session = dirs.back() + "/session.txt";
    if (FILE* s = std::fopen(session.c_str(), "w")) {
      std::fputs("wait 2.5\ntap Canvas/Home/ClassicButton\nwait 1\ntap Canvas/Worlds/World_0\nwait 1\n"
                 "tap Canvas/Levels/Scroll/Viewport/Content/Level_0\nwait 2\n", s);
      std::fclose(s);
    }
    std::printf("\nIn a window (DISPLAY=%s, SDL_VIDEODRIVER=x11, dummy audio), median of %d spawns; the renderer as "
                "the game picks it and as TILEPATH_RENDERER forces it; the bare program on the same path (software into the "
                "window's pixels, or an accelerated renderer):\n\n", display, runs);
    std::printf("| what |");
    for (const Choice& c : choices) std::printf(" %s |", c.name);
    std::printf("\n|---|---|---|---|\n");
    std::vector<std::string> rows[7];
    const char* names[] = {"bare SDL2 window program on the same path: first frame",
                           "Tilepath: first frame (loading screen)",
                           "Tilepath: home screen taking touches",
                           "Tilepath: shutdown after the home screen's first frame",
                           "bare SDL2 window program: peak RSS",
                           "Tilepath: peak RSS at the home screen",
                           "Tilepath: peak RSS over home, world list, level grid and a level"};
    for (const Choice& c : choices) {
      std::vector<std::string> env{"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
      env.push_back(std::string("TILEPATH_RENDERER=") + c.value);
      std::vector<std::string> bareArgs{bare};
      if (*c.floor) bareArgs.push_back(c.floor);
      Figures b = Median(runs, bareArgs, env);
      Figures first = Median(runs, gameArgs({"--exit-on-scene", "0"}), env);
      Figures home = Median(runs, gameArgs({"--exit-on-scene", "1"}), env);
      Figures played = Median(std::max(1, runs / 2), gameArgs({"--script", session}), env, false);
      rows[0].push_back(Cell(b, b.toPresentMs, "ms"));
      rows[1].push_back(Cell(first, first.toPresentMs, "ms", b.toPresentMs));
      rows[2].push_back(Cell(home, home.toPresentMs, "ms", b.toPresentMs));
      rows[3].push_back(Cell(home, home.shutdownMs, "ms"));
      rows[4].push_back(Cell(b, b.peakMiB, "MiB"));
      rows[5].push_back(Cell(home, home.peakMiB, "MiB"));
      rows[6].push_back(Cell(played, played.peakMiB, "MiB"));
    }
    for (int r = 0; r < 7; ++r) {
      std::printf("| %s |", names[r]);
      for (const std::string& cell : rows[r]) std::printf(" %s |", cell.c_str());
      std::printf("\n");
    }
  } else {
    std::printf("\n(no DISPLAY: the windowed figures need an X server, e.g. Xvfb; bench/run.sh starts one)\n");
  }
  std::error_code ec;
  for (const std::string& d : dirs) std::filesystem::remove_all(d, ec);
  return 0;
}
