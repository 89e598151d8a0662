// The build's prepared copies of the first screens' pictures: drawn at the default window's scale they give the
// pixels the painter makes from the decoded picture, whole and sliced, without decoding any picture; a damaged
// copy file is refused and the picture drawn from its own pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/camera.h"
#include "platform/ui/picture_copy.h"
#include "platform/ui/resources.h"
#include "platform/ui/sdl_painter.h"

namespace tp {
namespace {

class PreparedCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    Camera::main().SetWindowSize(540, 960);
    target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    Camera::main().SetWindowSize(720, 1280);
    Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
  }
  // The frame a fresh painter draws of `sprite` at the canvas centre, `size` canvas units (its own by default),
  // sliced when it has borders and is drawn larger.
  std::vector<Uint32> Drawn(const SpritePtr& sprite, Vec2 size) {
    SdlPainter painter(renderer);
    painter.BeginFrame();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Rect rect{size * -0.5f, size};
    if (!sprite->border().any()) {
      painter.DrawSprite(sprite, {0, 0, sprite->size().x, sprite->size().y}, Affine{}, rect, {1, 1, 1, 1});
    } else {
      // Nine parts as a sliced image draws them: the corners at their size, the edges and middle stretched.
      const SpriteBorder& b = sprite->border();
      const float sx[4] = {0, b.left, sprite->size().x - b.right, sprite->size().x};
      const float sy[4] = {0, b.top, sprite->size().y - b.bottom, sprite->size().y};
      const float dx[4] = {rect.min.x, rect.min.x + b.left, rect.max().x - b.right, rect.max().x};
      const float dy[4] = {rect.max().y, rect.max().y - b.top, rect.min.y + b.bottom, rect.min.y};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          painter.DrawSprite(sprite, {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]}, Affine{},
                             {{dx[i], dy[j + 1]}, {dx[i + 1] - dx[i], dy[j] - dy[j + 1]}}, {1, 1, 1, 1});
    }
    SDL_RenderPresent(renderer);
    std::vector<Uint32> pixels;
    for (int y = 0; y < target->h; ++y)
      for (int x = 0; x < target->w; ++x)
        pixels.push_back(static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF);
    return pixels;
  }
  // The picture decoded from its file into pixels held by the sprite: the painter makes its copy from them.
  static SpritePtr Decoded(const SpritePtr& fromFile) {
    std::string base = std::string(TILEPATH_ASSETS_DIR) + "/sprites/" + fromFile->name();
    SDL_Surface* s = IMG_Load((base + ".qoi").c_str());
    if (!s) s = IMG_Load((base + ".png").c_str());
    return s ? std::make_shared<Sprite>(fromFile->name(), s, fromFile->border()) : nullptr;
  }

  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(PreparedCopyTest, EveryPreparedPictureDrawsWhatItsDecodedPixelsDrawWithoutDecoding) {
  const std::filesystem::path prepared = std::string(TILEPATH_ASSETS_DIR) + "/prepared/ui";
  ASSERT_TRUE(std::filesystem::is_directory(prepared)) << "the build prepares the first screens' pictures";
  int compared = 0;
  for (const auto& e : std::filesystem::directory_iterator(prepared)) {
    const std::string file = e.path().filename().string();
    const std::string name = "ui/" + file.substr(0, file.find('@'));
    SpritePtr sprite = Resources::LoadSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    SpritePtr decoded = Decoded(sprite);
    ASSERT_NE(decoded, nullptr) << name;
    const long long reads = Resources::picturesRead();
    const std::vector<Uint32> fromCopy = Drawn(sprite, sprite->units());
    EXPECT_EQ(Resources::picturesRead(), reads) << name << " was decoded for its first draw";
    EXPECT_EQ(fromCopy, Drawn(decoded, sprite->units())) << name;
    if (sprite->border().any()) {
      // Sliced and stretched: its parts' opacity comes from the copy's file, and the pixels are the same.
      const Vec2 larger = sprite->units() + Vec2{90, 60};
      EXPECT_EQ(Drawn(sprite, larger), Drawn(decoded, larger)) << name << " sliced";
      EXPECT_EQ(Resources::picturesRead(), reads) << name << " was decoded for a sliced draw";
    }
    EXPECT_EQ(sprite->opaque(), decoded->opaque()) << name;
    ++compared;
  }
  EXPECT_GT(compared, 40) << "the home screen's pictures and the rest of ui/";
}

TEST_F(PreparedCopyTest, ADamagedCopyIsRefusedAndThePictureDrawnFromItsOwnPixels) {
  const std::string dir = (std::filesystem::temp_directory_path() / ("tp_prepared_" + std::to_string(getpid())))
                              .string();
  std::filesystem::create_directories(dir + "/sprites/ui");
  std::filesystem::create_directories(dir + "/prepared/ui");
  // 40x40 opaque gradient; its prepared copy at 0.75 (30x30) cut short.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = 0xFF000000u | static_cast<Uint32>(x * 6) << 16 |
                                                               static_cast<Uint32>(y * 6);
  ASSERT_EQ(IMG_SavePNG(s, (dir + "/sprites/ui/tile.png").c_str()), 0);
  const std::string copy = dir + "/prepared/" + PreparedCopyName("ui/tile", 30, 30);
  ASSERT_FALSE(WritePreparedCopy(copy, s, 30, 30).has_value());
  SDL_FreeSurface(s);
  std::filesystem::resize_file(copy, std::filesystem::file_size(copy) - 7);
  SDL_Surface* pixels = nullptr;
  EXPECT_TRUE(ReadPreparedCopy(copy, &pixels).has_value()) << "the header is whole";
  EXPECT_EQ(pixels, nullptr) << "short pixels are no copy";

  Resources::SetAssetsDir(dir);
  SpritePtr tile = Resources::LoadSprite("ui/tile");
  ASSERT_NE(tile, nullptr);
  const long long reads = Resources::picturesRead();
  const std::vector<Uint32> drawn = Drawn(tile, tile->units());
  EXPECT_EQ(Resources::picturesRead(), reads + 1) << "drawn from the decoded picture instead";
  EXPECT_NEAR(static_cast<int>(drawn[480 * 540 + 270] >> 16 & 0xFF), 120, 8) << "the gradient's middle is there";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace tp
