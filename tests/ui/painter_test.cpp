// The painter's picture copies: scaled to the window once and copied pixel for pixel after, made again on a
// resize, none for a size that animates, a baked tint and opacity drawing what modulation drew, an opaque
// middle copied without blending drawing what blending drew, a fill under a covering picture left out, and which
// copies a screen that was left keeps within the budget.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/time.h"
#include "platform/ui/sdl_painter.h"

namespace tp {
namespace {

class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override { Resize(540); }
  void TearDown() override {
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    Camera::main().SetWindowSize(720, 1280);
  }
  // A window `width` wide, phone-shaped; the painter keeps its copies across it, as the game's does.
  void Resize(int width) {
    Camera::main().SetWindowSize(width, width * 16 / 9);
    if (painter) return;
    target = SDL_CreateRGBSurfaceWithFormat(0, width, width * 16 / 9, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
    painter = std::make_unique<SdlPainter>(renderer);
  }
  // 80x40: the left half red, the right half blue, opaque.
  static SpritePtr TwoColours() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 80; ++x)
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = x < 40 ? 0xFFFF0000 : 0xFF0000FF;
    return std::make_shared<Sprite>("two", s);
  }
  // One frame: black, then the sprite whole at the canvas centre, `size` canvas units big.
  void Frame(const SpritePtr& sprite, Vec2 size, Color tint = {1, 1, 1, 1}) {
    painter->BeginFrame();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    painter->DrawSprite(sprite, {0, 0, 80, 40}, Affine{}, {size * -0.5f, size}, tint);
    SDL_RenderPresent(renderer);
  }
  // The scene's fade and entrance are over: the painter gives back what it does not keep.
  void Settle() {
    const int steps = static_cast<int>(SdlPainter::kSettleSeconds / Time::kStep) + 2;
    for (int i = 0; i < steps; ++i) Time::Advance();
    painter->ReleaseIfSettled();
  }
  Uint32 Pixel(int x, int y) const {
    return static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF;
  }

  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
};

TEST_F(PainterTest, APictureIsScaledToTheWindowOnceThenCopiedAsItIs) {
  SpritePtr two = TwoColours();
  for (int i = 0; i < 5; ++i) Frame(two, {80, 40});
  EXPECT_EQ(painter->scaledCopiesMade(), 1) << "one copy at 0.75 for five frames";
  // 80x40 canvas units at 0.75: 60x30 pixels about the window centre (270, 480), sharp halves.
  EXPECT_EQ(Pixel(241, 480), 0xFF0000u);
  EXPECT_EQ(Pixel(298, 480), 0x0000FFu);
  EXPECT_EQ(Pixel(239, 480), 0u) << "nothing left of the 60 pixels";
  EXPECT_EQ(Pixel(300, 480), 0u) << "nothing right of them";
  EXPECT_EQ(Pixel(270, 464), 0u) << "nothing above the 30 rows";

  Resize(720);
  Frame(two, {80, 40});
  EXPECT_EQ(painter->scaledCopiesMade(), 1) << "at its own size nothing is scaled";
  EXPECT_EQ(Pixel(321, 640), 0xFF0000u);
  Resize(540);
  Frame(two, {80, 40});
  EXPECT_EQ(painter->scaledCopiesMade(), 2) << "back at 0.75 the copy is made again";
}

TEST_F(PainterTest, ASizeThatAnimatesGetsNoCopyAndAStillOneDoes) {
  SpritePtr two = TwoColours();
  Frame(two, {80, 40});
  const long long base = painter->scaledCopiesMade();
  for (int i = 1; i <= 8; ++i) Frame(two, {80.0f + 4.0f * static_cast<float>(i), 40});
  EXPECT_EQ(painter->scaledCopiesMade(), base) << "a growing picture is scaled at draw time";
  EXPECT_EQ(Pixel(270 - 36, 480), 0xFF0000u) << "and still drawn: 112 units wide at the last frame";
  Frame(two, {120, 40});
  Frame(two, {120, 40});
  EXPECT_EQ(painter->scaledCopiesMade(), base + 1) << "a size drawn twice in a row is kept";
}

TEST_F(PainterTest, ABakedTintAndOpacityDrawWhatModulationDrew) {
  SpritePtr two = TwoColours();
  const Color tint{0.5f, 1, 1, 0.5f};
  Frame(two, {80, 40}, tint);  // first time: the plain copy, modulated
  const Uint32 modulated = Pixel(250, 480);
  Frame(two, {80, 40}, tint);  // asked again: a copy with both multiplied in
  Frame(two, {80, 40}, tint);
  const Uint32 baked = Pixel(250, 480);
  EXPECT_EQ(painter->scaledCopiesMade(), 2);
  EXPECT_NEAR(static_cast<int>(baked >> 16), static_cast<int>(modulated >> 16), 2);
  EXPECT_NEAR(static_cast<int>(baked >> 16), 64, 2) << "red halved, at half opacity over black";
  EXPECT_EQ(baked & 0xFFFF, 0u);
}

TEST_F(PainterTest, AnOpaqueMiddleCopiedUnblendedDrawsWhatBlendingDrew) {
  Resize(720);  // the window's scale is 1: the copy is the picture itself
  // 80x40 with clear rounded corners, a half-clear rim, one half-clear pixel 9 in from the top-left (so the
  // opaque middle starts 10 in), and colour changing along both axes so a misplaced part shows.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      const int dx = std::min(x, 79 - x), dy = std::min(y, 39 - y);
      Uint32 alpha = 0xFF;
      if (dx < 6 && dy < 6 && (6 - dx) * (6 - dx) + (6 - dy) * (6 - dy) > 36) alpha = 0;
      else if (dx == 0 || dy == 0) alpha = 0x80;
      if (x == 9 && y == 9) alpha = 0x40;
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
          alpha << 24 | static_cast<Uint32>(x * 3) << 16 | static_cast<Uint32>(y * 6) << 8 | 0x80;
    }
  SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(expected, nullptr, 0xFF000000);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(s, nullptr, expected, nullptr);
  SpritePtr tile = std::make_shared<Sprite>("tile", s);

  for (int i = 0; i < 2; ++i) Frame(tile, {80, 40});
  EXPECT_GT(painter->opaqueMiddlesDrawn(), 0) << "the middle went its own way";
  int wrong = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x)
      wrong += Pixel(320 + x, 620 + y) != (static_cast<const Uint32*>(expected->pixels)[y * (expected->pitch / 4) + x] & 0xFFFFFF);
  EXPECT_EQ(wrong, 0) << "pixels unlike one blended copy";
  EXPECT_EQ(Pixel(319, 640), 0u) << "nothing left of the picture";
  EXPECT_EQ(Pixel(400, 640), 0u) << "nothing right of it";
  SDL_FreeSurface(expected);
}

TEST_F(PainterTest, AFillHeldUnderAPictureIsDroppedOnlyWhenThePictureCoversIt) {
  Resize(720);  // scale 1: the 80x40 picture lands on pixels 320..399 x 620..659
  SpritePtr two = TwoColours();
  const Color green{0, 1, 0, 1};
  struct Case {
    const char* what;
    Vec2 fill;         // the held fill's size about the centre, canvas units
    bool pictureNext;  // the picture is the next draw (else the frame ends first)
    bool dropped;
  };
  const Case cases[] = {
      {"a picture over all of the fill", {80, 40}, true, true},
      {"a picture over part of the fill", {100, 40}, true, false},
      {"no draw after the fill", {80, 40}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long long before = painter->fillsDropped();
    painter->BeginFrame();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    painter->FillRectUnderPicture(Affine{}, {c.fill * -0.5f, c.fill}, green);
    if (c.pictureNext) painter->DrawSprite(two, {0, 0, 80, 40}, Affine{}, {{-40, -20}, {80, 40}}, {1, 1, 1, 1});
    painter->BeginFrame();
    SDL_RenderPresent(renderer);
    EXPECT_EQ(painter->fillsDropped() - before, c.dropped ? 1 : 0);
    EXPECT_EQ(Pixel(320, 640), c.pictureNext ? 0xFF0000u : 0x00FF00u);
    EXPECT_EQ(Pixel(399, 640), c.pictureNext ? 0x0000FFu : 0x00FF00u);
    EXPECT_EQ(Pixel(315, 640), c.fill.x > 80 ? 0x00FF00u : 0u) << "the fill beside the picture";
  }
}

TEST_F(PainterTest, APictureWhoseCopiesAreAllFadeStepsIsStillDrawnAtASizeItHasNoCopyFor) {
  // A card's corners are drawn at the window's scale, its stretched middle from the picture's own pixels. Shown
  // and hidden a few times, its fades fill its copies at the window's scale; the middle must still be drawn.
  SpritePtr two = TwoColours();
  for (int step = 1; step <= 16; ++step)
    for (int twice = 0; twice < 2; ++twice) Frame(two, {80, 40}, {1, 1, 1, static_cast<float>(step) / 20});
  Frame(two, {240, 120});  // 180 pixels wide: enlarged past the window's scale
  EXPECT_EQ(Pixel(270 - 60, 480), 0xFF0000u) << "the enlarged picture was dropped";
  EXPECT_EQ(Pixel(270 + 60, 480), 0x0000FFu);
  Frame(two, {240, 120});
  EXPECT_EQ(Pixel(270 - 60, 480), 0xFF0000u) << "and on the next frame";
  Frame(two, {80, 40}, {1, 1, 1, 0.05f});
  Frame(two, {80, 40});
  EXPECT_EQ(Pixel(241, 480), 0xFF0000u) << "the window-scale plain copy is there too";
  EXPECT_LE(painter->copyBytes(), 12u * 80 * 40 * 4) << "still no more copies than a picture keeps";
}

TEST_F(PainterTest, ScreensLeftKeepTheirCopiesWithinTheBudgetTheLeastRecentlyShownGoFirst) {
  const SpritePtr first = TwoColours(), second = TwoColours(), third = TwoColours();
  const size_t copy = 60 * 30 * 4;  // 80x40 at 0.75
  painter->SetSpareBudget(copy);
  Frame(first, {80, 40});
  painter->NoteSceneLoaded();
  Frame(second, {80, 40});
  Settle();
  EXPECT_EQ(painter->idleCopyBytes(), copy) << "the first screen's copy is kept";
  painter->NoteSceneLoaded();
  Frame(third, {80, 40});
  Settle();
  EXPECT_EQ(painter->idleCopyBytes(), copy) << "two screens left, room for one";
  const long long made = painter->scaledCopiesMade();
  Frame(second, {80, 40});
  EXPECT_EQ(painter->scaledCopiesMade(), made) << "the screen left last is drawn from its kept copy";
  Frame(first, {80, 40});
  EXPECT_EQ(painter->scaledCopiesMade(), made + 1) << "the older one is scaled again";
  EXPECT_EQ(Pixel(241, 480), 0xFF0000u);
}

TEST_F(PainterTest, OnceAScreenSettlesTheStepsOfAFadeGoAndWhatItShowsStays) {
  const SpritePtr two = TwoColours();
  painter->SetSpareBudget(0);
  painter->NoteSceneLoaded();
  for (int i = 0; i < 3; ++i) Frame(two, {80, 40}, {1, 1, 1, 0.5f});  // held half faded: a copy of its own
  Frame(two, {80, 40});
  EXPECT_EQ(painter->copyBytes(), 2u * 60 * 30 * 4);
  Settle();
  EXPECT_EQ(painter->copyBytes(), 60u * 30 * 4) << "the half-faded copy is gone";
  const long long made = painter->scaledCopiesMade();
  Frame(two, {80, 40});
  EXPECT_EQ(painter->scaledCopiesMade(), made) << "what the screen shows is drawn as before";
  EXPECT_EQ(Pixel(241, 480), 0xFF0000u);
}

}  // namespace
}  // namespace tp
