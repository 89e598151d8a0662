// A scratch assets folder for one test: level files written on demand, the built sprites, fonts and sounds
// linked in.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "puzzle/rules/level_file.h"

namespace puzzle_test {

// Gives a test its own folder to use as the assets directory and deletes it when the object goes,
// so path() holds only for the object's lifetime. The process id and a counter in the name keep
// parallel runs and several objects apart.
class TempAssets {
 public:
  TempAssets() {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("tilepath-puzzle-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "levels");
    for (const char* built : {"sprites", "fonts", "sounds"}) {
      const auto from = std::filesystem::path(TILEPATH_ASSETS_DIR) / built;
      // Links rather than copies: remove_all deletes a link without following it, so the built
      // assets survive the clean-up.
      if (std::filesystem::exists(from)) std::filesystem::create_directory_symlink(from, dir_ / built);
    }
  }
  ~TempAssets() {
    // The error_code form does not throw on a filesystem failure, which would end the program from
    // a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  std::string path() const { return dir_.string(); }

  void WriteLevel(const Level& level, LevelMode mode, int world, int index) {
    const std::string file = rules::LevelFilePath((dir_ / "levels").string(), mode, world, index);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_EQ(rules::SaveLevelFile(level, file).error(), "");
  }
  void WriteText(const std::string& relative, const std::string& text) {
    const auto file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace puzzle_test
