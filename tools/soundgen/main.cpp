// soundgen: synthesises every sound and music loop of the game into a folder, or checks a rendered folder.
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "checker_self_test.h"
#include "sound_check.h"
#include "sound_set.h"
#include "wav.h"

namespace {

constexpr const char* kUsage =
    "usage: soundgen OUT_DIR          render every sound under OUT_DIR\n"
    "       soundgen --check DIR      check a rendered folder (format, level, loops, freshness)\n"
    "       soundgen --self-test      show that the check refuses damaged sounds\n";

// Every clip renders on its own thread; they share nothing, and the two music loops dominate the run.
std::optional<std::string> RenderAll(const std::filesystem::path& out) {
  // The error_code overload reports failure as a value instead of throwing. A folder that already
  // exists is not an error.
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) return "cannot create " + out.string() + ": " + ec.message();
  std::vector<std::future<std::optional<std::string>>> jobs;
  for (const soundgen::ClipEntry& entry : soundgen::SoundSet()) {
    // Without launch::async the library could defer a job until get() and run the clips one after
    // another. The captured out stays valid because each job is collected before the function
    // returns.
    jobs.push_back(std::async(std::launch::async,
                              [&out, &entry] { return soundgen::WriteWav(out / entry.file, entry.render()); }));
  }
  std::optional<std::string> first;
  // Each job is waited for even after a failure. The error kept is the first in sound-set order,
  // not the first to occur.
  for (auto& job : jobs) {
    auto err = job.get();
    if (err && !first) first = std::move(err);
  }
  return first;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "soundgen: %s\n", message.c_str());
  return 1;
}

// Problems go to stderr and give status 1; the success line goes to stdout only when the list is
// empty.
int ReportProblems(const std::vector<std::string>& problems, const char* success) {
  for (const std::string& p : problems) std::fprintf(stderr, "soundgen: %s\n", p.c_str());
  if (!problems.empty()) return 1;
  std::printf("soundgen: %s\n", success);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Refusing a leading dash keeps a lone "--check" from being taken as an output folder.
  if (argc == 2 && argv[1][0] != '-') {
    if (auto err = RenderAll(argv[1])) return Fail(*err);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--check") {
    if (!std::filesystem::is_directory(argv[2])) return Fail(std::string("no such folder: ") + argv[2]);
    std::vector<std::string> report;
    const std::vector<std::string> problems = soundgen::CheckSoundFolder(argv[2], report);
    // The report is printed before the verdict, so it appears whether or not problems were found.
    for (const std::string& line : report) std::printf("%s\n", line.c_str());
    return ReportProblems(problems, "sound set complete");
  }
  if (argc == 2 && std::string(argv[1]) == "--self-test") {
    return ReportProblems(soundgen::RunCheckerSelfTest(), "the check refuses every damaged sound");
  }
  // Arguments that fit no mode end here, with status 2 to tell misuse from a failed run.
  std::fputs(kUsage, stderr);
  return 2;
}
