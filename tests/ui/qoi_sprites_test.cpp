// The QOI copies of the large pictures decode to the same pixels as their PNGs.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Walks the sprites folder and, for each .qoi file, loads it and the .png beside it with the same
// name. Both are converted to ARGB8888 so their bytes line up, then compared channel by channel. A
// file that is missing or fails to load comes back as null and stops the test.
SDL_Surface* LoadArgb(const std::filesystem::path& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return argb;
}

TEST(QoiSpritesTest, EveryQoiMatchesItsPng) {
  namespace fs = std::filesystem;
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TILEPATH_ASSETS_DIR) / "sprites")) {
    if (entry.path().extension() != ".qoi") continue;
    fs::path png = entry.path();
    png.replace_extension(".png");
    SDL_Surface* a = LoadArgb(entry.path());
    SDL_Surface* b = LoadArgb(png);
    ASSERT_TRUE(a && b) << entry.path() << ": " << IMG_GetError();
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    int worst = 0;
    for (int y = 0; y < a->h; ++y) {
      const auto* ra = reinterpret_cast<const Uint8*>(a->pixels) + y * a->pitch;
      const auto* rb = reinterpret_cast<const Uint8*>(b->pixels) + y * b->pitch;
      for (int i = 0; i < a->w * 4; ++i) worst = std::max(worst, std::abs(ra[i] - rb[i]));
    }
    // The largest gap in the picture may be one step, alpha included.
    EXPECT_LE(worst, 1) << entry.path();
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    ++checked;
  }
  // With no .qoi file the loop compares nothing, and this keeps that from passing.
  EXPECT_GE(checked, 1) << "the build writes QOI copies of its full-screen pictures";
}

}  // namespace
