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

constexpr const char* kUsage =
    "usage: artgen OUT_DIR          render every sprite under OUT_DIR\n"
    "       artgen --sheet FILE     write a contact sheet PNG\n"
    "       artgen --check DIR      render under DIR, then check the set\n";

// Each folder renders on its own thread: the folders share nothing, and cairo surfaces are per thread.
std::optional<std::string> RenderAll(const std::filesystem::path& out) {
  using namespace artgen;
  std::vector<std::future<std::optional<std::string>>> jobs;
  for (int n = kMinBoardSize; n <= kMaxBoardSize; ++n) {
    jobs.push_back(std::async(std::launch::async, [out, n] {
      return WriteSprites(out / ("board" + std::to_string(n)), BoardSprites(n));
    }));
  }
  jobs.push_back(std::async(std::launch::async, [out]() -> std::optional<std::string> {
    const std::filesystem::path ui = out / "ui";
    if (auto err = WriteSprites(ui, UiSprites())) return err;
    if (auto err = WriteSprites(ui, Icons())) return err;
    if (auto err = WriteSprites(ui, RewardSprites())) return err;
    return WriteText(ui / "slices.json", SlicesJson());
  }));
  jobs.push_back(std::async(std::launch::async, [out] { return WriteSprites(out / "app", AppIcons()); }));
  std::optional<std::string> first;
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
  if (argc == 2 && argv[1][0] != '-') {
    if (auto err = RenderAll(argv[1])) return Fail(*err);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--sheet") {
    if (auto err = artgen::WriteContactSheet(argv[2])) return Fail(*err);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--check") {
    if (auto err = RenderAll(argv[2])) return Fail(*err);
    auto problems = artgen::CheckSpriteFolder(argv[2]);
    for (auto& p : artgen::CheckDeterminism()) problems.push_back(std::move(p));
    for (const std::string& p : problems) std::fprintf(stderr, "artgen: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    std::printf("artgen: sprite set complete\n");
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
