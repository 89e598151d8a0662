// Text metrics: preferred sizes come from the font at the canvas size, grow with the text and stay put; texts
// shown alike share one picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/resources.h"
#include "platform/ui/sdl_painter.h"
#include "platform/ui/text.h"

namespace tp {
namespace {

// Measures a Text of font size 32 on an object 300 units wide, then counts the pictures made when
// texts are drawn. The fixture builds one label under the engine's persistent root; the metric
// tests change it through its setters and compare readings taken before and after. The drawing
// test makes labels of its own and paints them into memory. Camera::main() is shared beyond one
// fixture, so the window size is set before each test and put back after it.
class TextTest : public ::testing::Test {
 protected:
  TextTest() {
    Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    Camera::main().SetWindowSize(720, 1280);
    GameObject* o = engine.persistentRoot().CreateChild("Label");
    o->SetSize({300, 100});
    text = o->AddComponent<Text>();
    text->SetFontSize(32);
  }
  ~TextTest() override { Camera::main().SetWindowSize(720, 1280); }
  Engine engine;
  Text* text = nullptr;
};

TEST_F(TextTest, PreferredWidthGrowsWithTheTextAndIsStable) {
  float previous = 0;
  for (const char* s : {"", "M", "MM", "MMM", "MMM MMM"}) {
    text->SetText(s);
    float w = text->preferredWidth();
    // Only the empty string must measure exactly 0; it comes first, so "M" then has to be wider
    // than 0.
    if (*s) EXPECT_GT(w, previous) << s;
    else EXPECT_EQ(w, 0);
    EXPECT_EQ(text->preferredWidth(), w) << "asking again gives the same answer";
    previous = w;
  }
  text->SetText("Level 12");
  float atCanvasSize = text->preferredWidth();
  // 540 x 960 is 0.75 of 720 x 1280 in both directions, so the size changes but the shape does
  // not.
  Camera::main().SetWindowSize(540, 960);
  EXPECT_EQ(text->preferredWidth(), atCanvasSize) << "the window size does not change the layout";
  text->SetBold(true);
  EXPECT_GT(text->preferredWidth(), atCanvasSize) << "bold is wider";
  text->SetFontSize(64);
  // The text is bold by now while atCanvasSize was taken in regular, so the tolerance has to
  // absorb the extra weight: a width of 100 allows 175 to 225.
  EXPECT_NEAR(text->preferredWidth(), 2 * atCanvasSize, atCanvasSize * 0.25f);
}

TEST_F(TextTest, PreferredHeightCountsWrappedAndExplicitLines) {
  text->SetText("one");
  float one = text->preferredHeight();
  EXPECT_GT(one, 30);
  EXPECT_LT(one, 45);
  text->SetText("one\ntwo");
  float two = text->preferredHeight();
  // The difference is compared, not the total, so the test does not assume that one line's height
  // equals lineHeight().
  EXPECT_NEAR(two - one, text->lineHeight(), 0.01);
  text->SetText("a sentence long enough to need several lines in three hundred units");
  EXPECT_GE(text->preferredHeight(), one + 2 * text->lineHeight());
  EXPECT_GT(text->preferredWidth(), 300) << "the preferred width is the text unwrapped";
  text->SetWrap(false);
  EXPECT_NEAR(text->preferredHeight(), one, 0.01);
}

TEST_F(TextTest, TextsShownAlikeAreRasterisedOnceAndADifferenceMakesItsOwnPicture) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    SdlPainter painter(renderer);
    painter.BeginFrame();
    // Each call adds a new object and component, so an unchanged count means sharing between
    // components, not one Text keeping its own picture.
    auto label = [&](const char* s, Color c) {
      GameObject* o = engine.persistentRoot().CreateChild("Another");
      o->SetSize({300, 100});
      Text* t = o->AddComponent<Text>();
      t->SetFontSize(32);
      t->SetText(s);
      t->SetColor(c);
      t->Draw(painter, Affine{}, 1);
      return t;
    };
    // The counter is static and may already hold pictures from earlier drawing, so only its growth
    // is checked.
    const long long before = Text::picturesRasterised();
    label("Join the start to the goal", {1, 1, 1, 1});
    label("Join the start to the goal", {1, 1, 1, 1});
    EXPECT_EQ(Text::picturesRasterised(), before + 1) << "the second text shows the first one's picture";
    label("Join the start to the goal", {1, 1, 1, 0.5f});
    EXPECT_EQ(Text::picturesRasterised(), before + 1) << "opacity is applied when drawn, not rasterised";
    label("Join the start to the goal", {1, 0.8f, 0.3f, 1});
    EXPECT_EQ(Text::picturesRasterised(), before + 2) << "another colour is another picture";
    Text* bold = label("Join the start to the goal", {1, 1, 1, 1});
    // The label was already drawn once in regular white, which reuses the first picture; only this
    // second draw raises the count from 2 to 3.
    bold->SetBold(true);
    bold->Draw(painter, Affine{}, 1);
    EXPECT_EQ(Text::picturesRasterised(), before + 3) << "bold is another picture";
  }
  // The painter's scope has ended by now, and the renderer goes before the surface it draws into.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace tp
