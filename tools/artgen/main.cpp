// artgen: renders the game's sprites into a folder, checks a rendered folder, or draws a contact sheet.
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app_icon.h"
#include "board_sprites.h"
#include "contact_sheet.h"
#include "icons.h"
#include "reward_art.h"
#include "sprite_check.h"
#include "sprite_writer.h"
#include "ui_sprites.h"

namespace {

// Picks one of four command forms from the argument count and the flags, and prints the usage text
// with exit code 2 when none fits. Rendering runs one job per board size, one for the interface
// pictures and, at density 1, one for the launcher icons. Errors travel as optional strings, where
// an empty optional means success, up to main, which prints them and returns 1. The check form
// renders both densities before it compares anything, since the checks read the finished folders.
constexpr const char* kUsage =
    "usage: artgen OUT_DIR              render every sprite under OUT_DIR\n"
    "       artgen OUT_DIR --density N  the same pictures with N (2 or 3) pixels for each one of the set,\n"
    "                                   for screens with more pixels (not the soft backdrops, nor the\n"
    "                                   launcher icons or the slice table, which the set at 1x holds)\n"
    "       artgen --sheet FILE         write a contact sheet PNG\n"
    "       artgen --check DIR          render under DIR (and the 2x set under DIR@2x), then check them\n";

// Pictures with nothing sharp in them, which look the same drawn from the set at 1x on any screen: the felt
// backdrop (its grain alone would make it several megabytes at 2x) and the faint title motifs.
bool Soft(const artgen::Sprite& sprite) {
  return sprite.name == "background.png" || sprite.name == "title_motif.png" ||
         sprite.name == "title_motif_loading.png";
}

// Takes the list by value and filters that copy; at density 1 it comes back whole.
artgen::SpriteList Dense(artgen::SpriteList sprites, int density) {
  if (density > 1) std::erase_if(sprites, Soft);
  return sprites;
}

// Each folder renders on its own thread: the folders share nothing, and cairo surfaces are per thread.
std::optional<std::string> RenderAll(const std::filesystem::path& out, int density = 1) {
  using namespace artgen;
  std::vector<std::future<std::optional<std::string>>> jobs;
  for (int n = kMinBoardSize; n <= kMaxBoardSize; ++n) {
    // The lambda copies what it needs, n included, because the loop moves on while the job runs.
    // The density is set inside the job, before its first picture is made.
    jobs.push_back(std::async(std::launch::async, [out, n, density] {
      Image::SetDensity(density);
      return WriteSprites(out / ("board" + std::to_string(n)), BoardSprites(n));
    }));
  }
  jobs.push_back(std::async(std::launch::async, [out, density]() -> std::optional<std::string> {
    Image::SetDensity(density);
    const std::filesystem::path ui = out / "ui";
    // These lists share one folder and are written in turn; the first error ends this job and
    // skips the rest. The soft pictures are dropped from the first list alone.
    if (auto err = WriteSprites(ui, Dense(UiSprites(), density))) return err;
    if (auto err = WriteSprites(ui, Icons())) return err;
    if (auto err = WriteSprites(ui, RewardSprites())) return err;
    return density == 1 ? WriteText(ui / "slices.json", SlicesJson()) : std::nullopt;
  }));
  if (density == 1)
    jobs.push_back(std::async(std::launch::async, [out] { return WriteSprites(out / "app", AppIcons()); }));
  std::optional<std::string> first;
  // Waits for every job even after a failure, so no thread is still writing when this returns. The
  // error kept is the first in job order, not in time: one from board2 wins over an earlier one
  // from ui.
  for (auto& job : jobs) {
    auto err = job.get();
    if (err && !first) first = std::move(err);
  }
  return first;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "artgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // An argument that starts with a dash is not taken as a folder, so a mistyped flag ends at the
  // usage text instead of creating a directory.
  if (argc == 2 && argv[1][0] != '-') {
    if (auto err = RenderAll(argv[1])) return Fail(*err);
    return 0;
  }
  if (argc == 4 && argv[1][0] != '-' && std::string(argv[2]) == "--density") {
    const std::string n = argv[3];
    // Comparing the text itself refuses forms such as "02" or "2x", and leaves std::stoi below
    // nothing it could throw on.
    if (n != "2" && n != "3") return Fail("the density is 2 or 3, not \"" + n + "\"");
    if (auto err = RenderAll(argv[1], std::stoi(n))) return Fail(*err);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--sheet") {
    if (auto err = artgen::WriteContactSheet(argv[2])) return Fail(*err);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--check") {
    if (auto err = RenderAll(argv[2])) return Fail(*err);
    // The dense set goes beside the first one: "art" is paired with "art@2x".
    const std::string dense = std::string(argv[2]) + "@2x";
    if (auto err = RenderAll(dense, 2)) return Fail(*err);
    // A failed render has already returned, but problems found by the three checks are collected,
    // so one run reports them together.
    auto problems = artgen::CheckSpriteFolder(argv[2]);
    for (auto& p : artgen::CheckDenseFolder(argv[2], dense, 2)) problems.push_back(std::move(p));
    for (auto& p : artgen::CheckDeterminism()) problems.push_back(std::move(p));
    for (const std::string& p : problems) std::fprintf(stderr, "artgen: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    std::printf("artgen: sprite set complete\n");
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
