// A throwaway assets folder for the UI tests: tiny PNGs drawn here, the build's fonts, any text file.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/ui/resources.h"

namespace tp::testing {

class TestAssets {
 public:
  TestAssets() {
    static int serial = 0;
    dir = (std::filesystem::temp_directory_path() /
           ("tp_ui_assets_" + std::to_string(getpid()) + "_" + std::to_string(serial++)))
              .string();
    std::filesystem::create_directories(dir + "/fonts");
    for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
      std::filesystem::copy_file(std::string(TILEPATH_ASSETS_DIR) + "/fonts/" + f, dir + "/fonts/" + f);
    Resources::SetAssetsDir(dir);
  }
  ~TestAssets() {
    Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Writes <folder>/<name>.png of w x h, each pixel 0xAARRGGBB from `pixel(x, y)` (y down).
  void Png(const std::string& name, int w, int h, const std::function<Uint32(int, int)>& pixel,
           const std::string& folder = "sprites") {
    std::filesystem::path path = dir + "/" + folder + "/" + name + ".png";
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = pixel(x, y);
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
  }
  void File(const std::string& relative, const std::string& text) {
    std::filesystem::path path = dir + "/" + relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  std::string dir;
};

}  // namespace tp::testing
