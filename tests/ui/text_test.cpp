// Text metrics: preferred sizes come from the font at the canvas size, grow with the text and stay put.
#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/resources.h"
#include "platform/ui/text.h"

namespace tp {
namespace {

// Checks the sizes a Text label reports to layout, on a 300 x 100 object at font size 32. The
// fixture sets the assets folder and a 720 x 1280 window before it makes the label. The camera is
// shared through Camera::main() and one test shrinks its window, so the destructor sets the size
// again for whatever runs next.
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
    // The empty string must measure exactly 0, and since previous starts at 0 the first "M" must
    // then be wider than nothing.
    if (*s) EXPECT_GT(w, previous) << s;
    else EXPECT_EQ(w, 0);
    EXPECT_EQ(text->preferredWidth(), w) << "asking again gives the same answer";
    previous = w;
  }
  text->SetText("Level 12");
  float atCanvasSize = text->preferredWidth();
  Camera::main().SetWindowSize(540, 960);
  EXPECT_EQ(text->preferredWidth(), atCanvasSize) << "the window size does not change the layout";
  text->SetBold(true);
  EXPECT_GT(text->preferredWidth(), atCanvasSize) << "bold is wider";
  text->SetFontSize(64);
  // Size doubles from 32 to 64 but bold is still on, so the quarter of slack covers the extra
  // weight: a regular width of 100 accepts 175 to 225.
  EXPECT_NEAR(text->preferredWidth(), 2 * atCanvasSize, atCanvasSize * 0.25f);
}

TEST_F(TextTest, PreferredHeightCountsWrappedAndExplicitLines) {
  text->SetText("one");
  float one = text->preferredHeight();
  EXPECT_GT(one, 30);
  EXPECT_LT(one, 45);
  text->SetText("one\ntwo");
  float two = text->preferredHeight();
  EXPECT_NEAR(two - one, text->lineHeight(), 0.01);
  text->SetText("a sentence long enough to need several lines in three hundred units");
  // One line plus two more line heights means the sentence wrapped to at least three lines.
  EXPECT_GE(text->preferredHeight(), one + 2 * text->lineHeight());
  EXPECT_GT(text->preferredWidth(), 300) << "the preferred width is the text unwrapped";
  text->SetWrap(false);
  EXPECT_NEAR(text->preferredHeight(), one, 0.01);
}

}  // namespace
}  // namespace tp
