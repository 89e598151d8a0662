// Headless rendering: pixels of plain, faded, sliced, filled, rotated and text drawing; no redraw when idle;
// pictures give their pixels back once a screen settles, and a screen shown again is drawn from kept copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/redraw_area.h"
#include "platform/ui/renderer.h"
#include "platform/ui/resources.h"
#include "platform/ui/sdl_painter.h"
#include "platform/ui/text.h"
#include "test_assets.h"

namespace tp {
namespace {

// Checks what the renderer puts on the screen by building objects in an engine, drawing them
// headless and looking at the resulting pixels. A test picks its window size with Make, adds
// objects, then either takes a Shot, which saves a PNG and reads it back as a Frame, or installs
// the renderer in the engine so that steps draw and the draw counters can be compared. Make has to
// come first, as the renderer is empty until then. Colour checks convert canvas points through the
// global main camera, so a Frame should be queried while the window it was shot at is still
// current.
struct Rgb {
  int r, g, b;
  // GoogleTest finds this by argument lookup and uses it in failure messages; without it a
  // mismatch would print the struct as raw bytes.
  friend void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }
};

// A saved screenshot read back, addressed in canvas units.
class Frame {
 public:
  // The picture is converted to 32-bit ARGB whatever format the PNG loads as, because AtPixel
  // reads whole words and shifts out fixed channels. A file that fails to load leaves surface_
  // null, which ok() reports; freeing a null surface does nothing.
  explicit Frame(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  ~Frame() { SDL_FreeSurface(surface_); }
  bool ok() const { return surface_ != nullptr; }
  // The pitch is in bytes and may include row padding, so the row offset uses pitch / 4 rather
  // than the width. The coordinates are not checked: they must lie inside the picture, and ok()
  // must hold.
  Rgb AtPixel(int x, int y) const {
    Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
  }
  // Takes the pixel the point falls in by dropping the fraction. In a 720x1280 window the canvas
  // point (-145, 300) is the pixel (215, 340), since y grows upwards on the canvas and downwards
  // in the picture.
  Rgb At(Vec2 canvas) const {
    Vec2 s = Camera::main().CanvasToScreen(canvas);
    return AtPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Allows 2 levels of difference per channel, so rounding in blending does not matter: half white
// over black passes as 128 whether it comes out as 127 or 128.
MATCHER_P3(IsRgb, r, g, b, "") { return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2; }

class RenderTest : public ::testing::Test {
 protected:
  void Make(int w, int h) { renderer = Renderer::CreateHeadless(w, h); }
  // The position is relative to the parent, or to the persistent root when none is given, which
  // puts (0, 0) at the canvas centre. Tests that stack boxes rely on a later sibling being drawn
  // over an earlier one.
  GameObject* Box(Vec2 position, Vec2 size, Color color, GameObject* parent = nullptr) {
    GameObject* o = (parent ? parent : &engine.persistentRoot())->CreateChild("Box");
    o->SetLocalPosition({position.x, position.y, 0});
    o->SetSize(size);
    o->AddComponent<Image>()->SetColor(color);
    return o;
  }
  // Each call overwrites the same shot.png, but a Frame holds its own pixels, so an earlier shot
  // can still be compared after a later one. Failures are recorded without ending the test.
  std::unique_ptr<Frame> Shot() {
    std::string path = assets.dir + "/shot.png";
    auto err = renderer->SaveScreenshot(path);
    EXPECT_TRUE(err.ok()) << err.error();
    auto f = std::make_unique<Frame>(path);
    EXPECT_TRUE(f->ok());
    return f;
  }
  // Members are destroyed in reverse order: the renderer goes while the engine it may be installed
  // in still exists, and the assets outlast both.
  testing::TestAssets assets;
  Engine engine;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RenderTest, SolidAndTranslucentRectsLetterBoxedOnTheBackground) {
  // The 720x1280 canvas fits at scale 0.5, taking 360 of the 400 columns. That leaves bars 20
  // pixels wide, and the pixel (5, 320) checked below is in the left one.
  Make(400, 640);  // wider than the canvas: black bars left and right
  Box({-100, 200}, {200, 200}, Color::Hex(0xFF0000));
  Box({100, -200}, {200, 200}, Color::Hex(0x000000));
  Box({100, -200}, {200, 200}, Color::Hex(0xFFFFFF, 0.5f));
  // Black goes under the faded group so that the result is a plain 128 grey. Over the canvas
  // background the same fade would give about (133, 140, 147).
  Box({-200, -400}, {100, 100}, Color::Hex(0x000000));
  GameObject* group = engine.persistentRoot().CreateChild("Group");
  group->SetLocalPosition({-200, -400, 0});
  Box({0, 0}, {100, 100}, Color::Hex(0xFFFFFF), group);
  // The white child is opaque itself; only the group's alpha can bring it down to half.
  group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto f = Shot();
  EXPECT_THAT(f->At({-100, 200}), IsRgb(255, 0, 0));
  EXPECT_THAT(f->At({250, 500}), IsRgb(0x0B, 0x18, 0x26)) << "the canvas background";
  EXPECT_THAT(f->AtPixel(5, 320), IsRgb(0, 0, 0)) << "the letter-box";
  EXPECT_THAT(f->At({100, -200}), IsRgb(128, 128, 128)) << "half-transparent white over black";
  EXPECT_THAT(f->At({-200, -400}), IsRgb(128, 128, 128)) << "a group at 50% fades what it holds";
}

TEST_F(RenderTest, DrawingComponentsAddedOrDestroyedLaterTakeEffectAtOnce) {
  Make(360, 640);
  GameObject* faded = engine.persistentRoot().CreateChild("Faded");
  faded->SetLocalPosition({-200, 300, 0});
  Box({0, 0}, {100, 100}, Color::Hex(0xFFFFFF), faded);
  auto* fade = faded->AddComponent<CanvasGroup>();
  fade->SetAlpha(0);
  GameObject* gone = Box({200, 300}, {100, 100}, Color::Hex(0xFF0000));
  GameObject* masked = engine.persistentRoot().CreateChild("Masked");
  masked->SetSize({100, 100});
  // The child reaches 150 units each way while its parent reaches only 50, so the point (120, 0)
  // shows green until a mask clips it to the parent's rect.
  Box({0, 0}, {300, 300}, Color::Hex(0x00FF00), masked);
  auto before = Shot();
  EXPECT_THAT(before->At({-200, 300}), IsRgb(0x0B, 0x18, 0x26)) << "faded out";
  EXPECT_THAT(before->At({200, 300}), IsRgb(255, 0, 0));
  EXPECT_THAT(before->At({120, 0}), IsRgb(0, 255, 0)) << "no mask yet";

  Destroy(fade);
  Destroy(gone->GetComponent<Image>());
  masked->AddComponent<RectMask>();
  // One step separates the three changes from the second shot, so that is how soon they are
  // required to show.
  engine.Step();
  auto after = Shot();
  EXPECT_THAT(after->At({-200, 300}), IsRgb(255, 255, 255)) << "the fade went with its group";
  EXPECT_THAT(after->At({200, 300}), IsRgb(0x0B, 0x18, 0x26)) << "the picture went with its image";
  EXPECT_THAT(after->At({120, 0}), IsRgb(0x0B, 0x18, 0x26)) << "clipped by the mask added later";
  EXPECT_THAT(after->At({0, 0}), IsRgb(0, 255, 0));
}

TEST_F(RenderTest, SlicedKeepsItsBordersWhileSimpleStretchesThem) {
  Make(720, 1280);  // one pixel per canvas unit
  assets.Png("ui/frame", 30, 30, [](int x, int y) {
    bool edge = x < 10 || x >= 20 || y < 10 || y >= 20;
    return edge ? 0xFFFF0000u : 0xFF0000FFu;
  });
  // The border entry is keyed by file name with its extension, and is written before the sprite is
  // loaded.
  assets.File("sprites/ui/slices.json", R"({"frame.png": [10, 10, 10, 10]})");
  SpritePtr frame = Resources::LoadSprite("ui/frame");
  ASSERT_NE(frame, nullptr);
  GameObject* sliced = Box({0, 300}, {300, 150}, {1, 1, 1, 1});
  sliced->GetComponent<Image>()->SetSprite(frame);
  sliced->GetComponent<Image>()->SetType(Image::Type::Sliced);
  GameObject* simple = Box({0, -300}, {300, 150}, {1, 1, 1, 1});
  simple->GetComponent<Image>()->SetSprite(frame);
  auto f = Shot();
  // 5 units in from the left edge is border either way; 25 units in is middle only when sliced.
  EXPECT_THAT(f->At({-145, 300}), IsRgb(255, 0, 0));
  // The box's left edge is at -150, so this point is 25 units in. Sliced, the border stays 10
  // units wide and the point is blue. Simple, the 30-pixel picture is stretched 10 times across,
  // its border becomes 100 units wide, and the same offset is still red.
  EXPECT_THAT(f->At({-125, 300}), IsRgb(0, 0, 255));
  // The box is 150 high about y = 300, so its top edge is at 375 and this point is 5 units below
  // it, within the 10-unit border.
  EXPECT_THAT(f->At({0, 300 + 70}), IsRgb(255, 0, 0)) << "top border";
  EXPECT_THAT(f->At({-125, -300}), IsRgb(255, 0, 0));
  EXPECT_THAT(f->At({0, -300}), IsRgb(0, 0, 255));
}

// Art made for a screen with twice the pixels: the same canvas size and borders, drawn from its own pixels; a
// picture it lacks comes from the 1x art.
TEST_F(RenderTest, DenserArtKeepsItsSizeAndBordersInCanvasUnits) {
  Make(720, 1280);
  // Makes a picture three bands wide with a one-band edge: band 10 gives the 30-pixel art, band 20
  // the 60-pixel art. The edge colours differ, red for 1x and green for 2x, so the drawn colour
  // tells which file was used.
  auto frame = [](int band, Uint32 edgeColour) {
    return [band, edgeColour](int x, int y) {
      bool edge = x < band || x >= 3 * band || y < band || y >= 3 * band;
      return edge ? edgeColour : 0xFF0000FFu;
    };
  };
  assets.Png("ui/frame", 30, 30, frame(10, 0xFFFF0000u));
  assets.Png("ui/frame", 60, 60, frame(20, 0xFF00FF00u), "sprites@2x");
  assets.Png("ui/soft", 8, 8, [](int, int) { return 0xFFFFFF00u; });
  assets.File("sprites/ui/slices.json", R"({"frame.png": [10, 10, 10, 10]})");
  Resources::SetArtDensity(2);
  SpritePtr dense = Resources::LoadSprite("ui/frame");
  SpritePtr soft = Resources::LoadSprite("ui/soft");
  // The density is shared by the whole process, so it is put back right after the loads and before
  // the assertions: a failed ASSERT leaves the test at once and would otherwise pass density 2 on
  // to later tests.
  Resources::SetArtDensity(1);
  ASSERT_NE(dense, nullptr);
  ASSERT_NE(soft, nullptr);
  EXPECT_EQ(dense->density(), 2);
  EXPECT_EQ(dense->size(), (Vec2{60, 60}));
  EXPECT_EQ(dense->units(), (Vec2{30, 30}));
  EXPECT_EQ(dense->border(), (SpriteBorder{10, 10, 10, 10}));
  EXPECT_EQ(soft->density(), 1);
  GameObject* sliced = Box({0, 300}, {300, 150}, {1, 1, 1, 1});
  sliced->GetComponent<Image>()->SetSprite(dense);
  sliced->GetComponent<Image>()->SetType(Image::Type::Sliced);
  // Starts at 1x1 so that the 30x30 checked below can only come from SetNativeSize.
  GameObject* native = Box({0, -300}, {1, 1}, {1, 1, 1, 1});
  native->GetComponent<Image>()->SetSprite(dense);
  native->GetComponent<Image>()->SetNativeSize();
  EXPECT_EQ(native->size(), (Vec2{30, 30}));
  auto f = Shot();
  EXPECT_THAT(f->At({-145, 300}), IsRgb(0, 255, 0)) << "the 2x art's border";
  // This point is 15 units from the left edge at -150: past a border of 10 units, but still inside
  // one of 20. Were the art's pixels taken for canvas units, it would be green.
  EXPECT_THAT(f->At({-135, 300}), IsRgb(0, 0, 255)) << "10 units in: past the border, whose 20 pixels are 10 units";
  EXPECT_THAT(f->At({0, 300 + 70}), IsRgb(0, 255, 0)) << "top border";
}

TEST_F(RenderTest, FilledShowsThePartItsAmountSays) {
  Make(720, 1280);
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    // The box sits at the canvas centre, so these offsets serve directly as canvas points. For the
    // second case, a quarter of 200 units filled from the right covers x from 50 to 100: 80 is
    // shown and -20 is not.
    Vec2 shown, hidden;  // offsets from the centre
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.5f, {-50, 0}, {50, 0}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {80, 0}, {-20, 0}},
      {Image::FillMethod::Vertical, 0, 0.5f, {0, -50}, {0, 50}},
      {Image::FillMethod::Radial360, 0, 0.25f, {50, 50}, {-50, 50}},  // from the top, clockwise
      {Image::FillMethod::Radial360, 0, 0.75f, {-50, -50}, {-50, 50}},
  };
  for (const Case& c : cases) {
    GameObject* o = Box({0, 0}, {200, 200}, Color::Hex(0xFF0000));
    auto* image = o->GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    auto f = Shot();
    EXPECT_THAT(f->At(c.shown), IsRgb(255, 0, 0)) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_THAT(f->At(c.hidden), IsRgb(0x0B, 0x18, 0x26)) << static_cast<int>(c.method) << " " << c.amount;
    // All the boxes share one place, so each is switched off before the next; otherwise its filled
    // part would show through where the next case expects background.
    o->SetActive(false);
  }
}

TEST_F(RenderTest, PreservedRatioFitsTheSpriteInsideTheRect) {
  Make(720, 1280);
  assets.Png("ui/wide", 20, 10, [](int, int) { return 0xFFFF0000u; });
  GameObject* o = Box({0, 0}, {200, 200}, {1, 1, 1, 1});
  o->GetComponent<Image>()->SetSprite(Resources::LoadSprite("ui/wide"));
  // The 20x10 picture can grow 10 times before its width fills the 200-unit rect, which makes it
  // 200x100. It ends at y = 50, between the two points checked.
  o->GetComponent<Image>()->SetPreserveRatio(true);
  auto f = Shot();
  EXPECT_THAT(f->At({0, 45}), IsRgb(255, 0, 0));
  EXPECT_THAT(f->At({0, 55}), IsRgb(0x0B, 0x18, 0x26)) << "200 x 100, centred";
}

TEST_F(RenderTest, RotatedSpriteTurnsCounterClockwise) {
  Make(720, 1280);
  assets.Png("ui/halves", 20, 20, [](int x, int) { return x < 10 ? 0xFFFF0000u : 0xFF0000FFu; });
  GameObject* o = Box({0, 0}, {200, 200}, {1, 1, 1, 1});
  o->GetComponent<Image>()->SetSprite(Resources::LoadSprite("ui/halves"));
  // A quarter turn counter-clockwise takes (-60, 0), in the red half, to (0, -60).
  o->SetLocalRotation(90);  // left half (red) turns to the bottom
  auto f = Shot();
  EXPECT_THAT(f->At({0, -60}), IsRgb(255, 0, 0));
  EXPECT_THAT(f->At({0, 60}), IsRgb(0, 0, 255));
  o->SetLocalScale({-1, 1, 1});
  // The rotation is cleared so that the mirroring alone moves red from x = -60 to x = 60.
  o->SetLocalRotation(0);
  auto mirrored = Shot();
  EXPECT_THAT(mirrored->At({60, 0}), IsRgb(255, 0, 0)) << "a negative x scale mirrors";
}

TEST_F(RenderTest, TextIsDrawnAntiAliasedInsideItsRect) {
  Make(720, 1280);
  GameObject* o = engine.persistentRoot().CreateChild("Label");
  o->SetSize({400, 80});
  auto* text = o->AddComponent<Text>();
  text->SetText("Tilepath 123");
  text->SetFontSize(48);
  text->SetAlignment(Text::HAlign::Center, Text::VAlign::Middle);
  auto f = Shot();
  // Counts by the red channel over exactly the label's rect, 400x80 about the pixel (360, 640).
  // The background's red is 0x0B, so anything between 0x30 and 240 is a glyph edge blended with
  // it.
  int full = 0, partial = 0, outside = 0;
  for (int y = 600; y < 680; ++y)
    for (int x = 160; x < 560; ++x) {
      int r = f->AtPixel(x, y).r;
      if (r > 240) ++full;
      else if (r > 0x30) ++partial;
    }
  // This row is 40 pixels above the rect's top at 600; the margin of 2 absorbs rounding of the
  // background colour.
  for (int x = 160; x < 560; ++x) outside += f->AtPixel(x, 560).r > 0x0B + 2;
  EXPECT_GT(full, 500) << "solid glyph cores";
  EXPECT_GT(partial, 200) << "smoothed glyph edges";
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, DrawsOnlyWhenSomethingChanged) {
  Make(180, 320);
  // Draws come from the engine's steps only once the renderer is installed; the first three steps
  // should need just one.
  renderer->Install(engine);
  GameObject* o = Box({0, 0}, {100, 100}, Color::Hex(0xFF0000));
  engine.StepFrames(3);
  long long drawn = renderer->drawCount();
  EXPECT_EQ(drawn, 1);
  engine.StepFrames(30);
  EXPECT_EQ(renderer->drawCount(), drawn) << "an idle screen is not drawn again";
  o->GetComponent<Image>()->SetColor(Color::Hex(0x00FF00));
  engine.Step();
  EXPECT_EQ(renderer->drawCount(), drawn + 1);
  // Both setters are given the values already held, which must not mark the screen as changed.
  o->GetComponent<Image>()->SetColor(Color::Hex(0x00FF00));
  o->SetLocalPosition({0, 0, 0});
  engine.StepFrames(3);
  EXPECT_EQ(renderer->drawCount(), drawn + 1) << "setting what is already there changes nothing";
}

TEST_F(RenderTest, ReadingPixelsDrawsWhatChangedSinceTheFrameWasLastDrawn) {
  Make(180, 320);
  renderer->Install(engine);
  GameObject* o = Box({0, 0}, {200, 200}, Color::Hex(0xFF0000));
  engine.StepFrames(2);
  const Vec2 centre = Camera::main().CanvasToScreen({0, 0});
  // A single pixel at the middle of the window, (90, 160), well inside the box.
  const Renderer::PixelArea middle{static_cast<int>(centre.x), static_cast<int>(centre.y), 1, 1};
  // Drops the alpha byte, and gives 0 when the reading fails instead of touching a missing result;
  // no check below expects black, so a failure cannot pass as a match.
  auto read = [&] {
    Result<std::vector<Uint32>> p = renderer->ReadPixels(middle);
    EXPECT_TRUE(p.ok()) << p.error();
    return p.ok() ? p->front() & 0xFFFFFF : 0;
  };
  const long long drawn = renderer->drawCount();
  // Steps without their draws (as the whole-game tests step), a change made in one and another between steps.
  engine.Tick();
  o->GetComponent<Image>()->SetColor(Color::Hex(0x00FF00));
  engine.Tick();
  EXPECT_EQ(read(), 0x00FF00u);
  // Two steps without draws and a colour change between them cost one draw, made by the reading
  // itself.
  EXPECT_EQ(renderer->drawCount(), drawn + 1);
  o->GetComponent<Image>()->SetColor(Color::Hex(0x0000FF));
  EXPECT_EQ(read(), 0x0000FFu) << "a change made between steps";
  EXPECT_EQ(read(), 0x0000FFu);
  EXPECT_EQ(renderer->drawCount(), drawn + 2) << "nothing changed since the last reading: read as it is";
  engine.StepFrames(3);
  EXPECT_EQ(renderer->drawCount(), drawn + 2) << "the steps after a reading have nothing left to draw";

  // Three ways of not being inside: columns 170 to 189 run past the 180-pixel width, a negative
  // start, and a width of zero.
  for (Renderer::PixelArea outside : {Renderer::PixelArea{170, 0, 20, 1}, Renderer::PixelArea{-1, 0, 1, 1},
                                      Renderer::PixelArea{0, 0, 0, 1}}) {
    Result<std::vector<Uint32>> p = renderer->ReadPixels(outside);
    EXPECT_FALSE(p.ok());
    EXPECT_NE(p.error().find("is not inside the 180x320 frame"), std::string::npos) << p.error();
  }
}

TEST_F(RenderTest, PicturesGiveTheirPixelsBackOnceAScreenSettlesAndAScreenShownAgainIsNotReadAgain) {
  assets.Png("ui/red", 40, 40, [](int, int) { return 0xFFFF0000u; });
  assets.Png("ui/blue", 40, 40, [](int, int) { return 0xFF0000FFu; });
  Make(180, 320);
  renderer->Install(engine);
  // A little longer than the painter's settling time, so that stepping this long is sure to pass
  // it.
  const double settle = SdlPainter::kSettleSeconds + 0.1;
  // Drawn at their own size, so the copy at the window's scale serves every frame. A page kept across scenes
  // (as the menu's pages are) holds the red picture; only the first scene shows it.
  GameObject* page = engine.persistentRoot().CreateChild("Page");
  page->SetSize({40, 40});
  page->AddComponent<Image>()->SetSprite(Resources::LoadSprite("ui/red"));
  const SpritePtr red = page->GetComponent<Image>()->sprite();
  // Set again each time the second scene is built, so after a reload it points to the new
  // component. The sprite pointer taken further down keeps the first picture for comparison with
  // the new one's.
  Image* blueImage = nullptr;
  engine.scenes().Register(0, "first", [](GameObject&) {});
  engine.scenes().Register(1, "second", [&](GameObject& root) {
    GameObject* o = root.CreateChild("Blue");
    o->SetLocalPosition({0, 300, 0});
    o->SetSize({40, 40});
    blueImage = o->AddComponent<Image>();
    blueImage->SetSprite(Resources::LoadSprite("ui/blue"));
  });
  engine.scenes().LoadScene(0);
  engine.StepSeconds(settle);
  EXPECT_THAT(Shot()->At({0, 0}), IsRgb(255, 0, 0));
  EXPECT_FALSE(red->hasPixels()) << "drawn from its copy: the decoded pixels are not kept";

  page->SetActive(false);
  engine.scenes().LoadScene(1);
  // Two frames are enough to draw the new scene but far short of the settling time, so the pixels
  // must still be held.
  engine.StepFrames(2);
  EXPECT_THAT(Shot()->At({0, 300}), IsRgb(0, 0, 255));
  const SpritePtr blue = blueImage->sprite();
  EXPECT_TRUE(blue->hasPixels()) << "kept while the screen settles: an entrance motion may need other copies";
  engine.StepSeconds(settle);
  EXPECT_FALSE(blue->hasPixels());

  // Taken once both pictures have been decoded and have given their pixels up, so any further read
  // would be a file opened again.
  const long long reads = Resources::picturesRead();
  engine.scenes().LoadScene(0);
  engine.StepSeconds(settle);
  engine.scenes().LoadScene(1);
  engine.StepFrames(1);
  EXPECT_THAT(Shot()->At({0, 300}), IsRgb(0, 0, 255));
  EXPECT_EQ(Resources::picturesRead(), reads) << "shown again: drawn from its kept copy, its file not read";
  EXPECT_EQ(blueImage->sprite(), blue) << "the same picture, found without reading its file";

  // A new copy (another tint) needs the pixels; the file is gone: one warning, and the picture is still drawn
  // from the copy it has, tinted at draw time.
  std::filesystem::remove(assets.dir + "/sprites/ui/blue.png");
  // Settling first means the picture holds no decoded pixels when the tint changes. With them
  // still held, the tinted copy could be made without the file, and the failure would not be
  // reached.
  engine.StepSeconds(settle);
  // Leaves only the lines logged from here on, so the count below belongs to the tint change.
  Log::ClearRecent();
  blueImage->SetColor({0.5f, 0.5f, 0.5f, 1});
  // The painter makes a tinted copy when the same tint is asked for again, so several frames are
  // needed: the early ones reach the missing file, the rest show that it is not retried.
  engine.StepFrames(4);
  EXPECT_THAT(Shot()->At({0, 300}), IsRgb(0, 0, 128));
  int warnings = 0;
  for (const LogLine& line : Log::Recent())
    if (line.text.find("ui/blue") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(Resources::picturesRead(), reads + 1) << "a file that failed is not tried again every frame";
}

TEST_F(RenderTest, APulseInsideItsAreaRedrawsOnlyThatAreaAndLeavesTheRestAsItWas) {
  Make(720, 1280);  // one pixel per canvas unit: the canvas point (x, y) is the pixel (360 + x, 640 - y)
  renderer->Install(engine);
  Box({0, 400}, {200, 100}, Color::Hex(0x0000FF));  // still, elsewhere
  GameObject* square = Box({-100, -200}, {100, 100}, Color::Hex(0xFF0000));
  square->CreateChild("Badge")->SetSize({20, 20});  // inside the square: the area stays the square's
  square->AddComponent<RedrawArea>()->maxScale = 1.1f;
  Tween::ScaleTo(square, {.scale = Vec3{1.1f, 1.1f, 1}, .time = 0.5f, .ease = Ease::Linear, .loop = LoopType::PingPong});
  engine.StepFrames(2);
  // Whole redraws are all draws less the area ones. Both counts are taken after two steps, which
  // leaves the first drawing of the screen out of the comparison.
  const long long whole = renderer->drawCount() - renderer->areaDrawCount();
  const long long areas = renderer->areaDrawCount();
  // One full cycle: 30 steps out and 30 back.
  engine.StepFrames(60);
  EXPECT_EQ(renderer->drawCount() - renderer->areaDrawCount(), whole) << "the pulse never redraws the whole screen";
  // Each edge travels 5 pixels out and 5 back, a sixth of a pixel a step: a frame for every half pixel of it.
  EXPECT_GE(renderer->areaDrawCount() - areas, 15);
  EXPECT_LE(renderer->areaDrawCount() - areas, 25);
  // The square at 1.1x about its centre: 110 units wide, centred on (-100, -200), plus a pixel of smoothing.
  Renderer::PixelArea a = renderer->lastArea();
  // The area is sized for maxScale, not for the scale of the moment: by now the square is back
  // near 100 wide, yet the area is still 110 plus a pixel on each side, starting at (204, 784).
  EXPECT_NEAR(a.x, 360 - 100 - 55 - 1, 1);
  EXPECT_NEAR(a.y, 640 + 200 - 55 - 1, 1);
  EXPECT_NEAR(a.w, 112, 2);
  EXPECT_NEAR(a.h, 112, 2);

  Tween::Stop(square);
  // Lets whatever the pulse left undrawn reach the screen before the count is taken.
  engine.StepFrames(2);
  // A sliver of a pixel waits while the square moves on, and is drawn once it rests.
  const long long before = renderer->areaDrawCount();
  const Vec3 s = square->localScale();
  // The square reaches 50 pixels from its centre, so 0.002 more scale moves each edge 0.1 pixel,
  // below the half pixel that earns a frame while it moves.
  square->SetLocalScale({s.x + 0.002f, s.y + 0.002f, 1});
  engine.Step();
  EXPECT_EQ(renderer->areaDrawCount(), before) << "a tenth of a pixel waits for the next step";
  engine.Step();
  EXPECT_EQ(renderer->areaDrawCount(), before + 1) << "at rest, the sliver is drawn";

  // What the area redraws left on the screen is what a whole redraw makes of the same moment.
  auto pixels = [&] {
    Result<std::vector<Uint32>> p = renderer->ReadPixels();
    EXPECT_TRUE(p.ok()) << p.error();
    return p.ok() ? *p : std::vector<Uint32>();
  };
  const long long drawnBefore = renderer->drawCount();
  std::vector<Uint32> patched = pixels();
  // Guards the comparison: had the reading caused a whole redraw, the patched pixels would be lost
  // and two whole redraws would be compared with each other.
  ASSERT_EQ(renderer->drawCount(), drawnBefore) << "read as the area redraws left it, not drawn again";
  // Draws the whole screen although nothing has changed, giving the picture the patched one is
  // held against.
  renderer->Render();
  EXPECT_TRUE(patched == pixels()) << "area redraws leave the same picture as a whole redraw";

  // Counted again here because the forced redraw above added to it.
  const long long drawn = renderer->drawCount();
  engine.StepFrames(30);
  EXPECT_EQ(renderer->drawCount(), drawn) << "once the pulse stops, nothing is presented";
}

}  // namespace
}  // namespace tp
