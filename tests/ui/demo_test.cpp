// A sample screen drawn with the real generated sprites and fonts, saved as docs/screenshots/ui-demo.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/renderer.h"
#include "platform/ui/resources.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace tp {
namespace {

// Builds a sample menu and settings card out of sprites and text, renders it without a window and
// writes the result as a PNG. Picture and Label each add one child at a position relative to its
// parent, so the test composes the screen by passing returned objects on as parents. The picture
// is not compared with anything: the test passes when saving succeeds and the file exists.
GameObject* Picture(GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size,
                    Image::Type type = Image::Type::Simple) {
  GameObject* o = parent->CreateChild(sprite);
  o->SetLocalPosition({pos.x, pos.y, 0});
  o->SetSize(size);
  auto* image = o->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(sprite));
  image->SetType(type);
  return o;
}

// The size is the rect in which the text is aligned and wrapped, not the size of the letters.
// Vertical alignment is fixed to the middle.
Text* Label(GameObject* parent, const std::string& s, Vec2 pos, Vec2 size, float fontSize, bool bold,
            Color color = Color::Hex(0xF6F1E7), Text::HAlign h = Text::HAlign::Center) {
  GameObject* o = parent->CreateChild("Label");
  o->SetLocalPosition({pos.x, pos.y, 0});
  o->SetSize(size);
  auto* t = o->AddComponent<Text>();
  t->SetText(s);
  t->SetFontSize(fontSize);
  t->SetBold(bold);
  t->SetColor(color);
  t->SetAlignment(h, Text::VAlign::Middle);
  return t;
}

TEST(UiDemoScreenshots, SampleScreen) {
  const std::string assets = TILEPATH_ASSETS_DIR;
  // One sprite stands for the whole generated set. Without it the test is skipped, not failed, and
  // an existing screenshot stays untouched.
  if (!std::filesystem::exists(assets + "/sprites/ui/button_primary.png"))
    GTEST_SKIP() << "the generated sprites are not built";
  // Must come before the first Picture call, which loads its sprite at once.
  Resources::SetAssetsDir(assets);
  Engine engine;
  // 540 by 960 has the same 9:16 shape as the 720 by 1280 background, at three quarters of the
  // scale.
  auto renderer = Renderer::CreateHeadless(540, 960);  // the desktop window's default size
  ASSERT_NE(renderer, nullptr);
  GameObject& root = engine.persistentRoot();

  Picture(&root, "ui/background", {0, 0}, {720, 1280});
  Label(&root, "Tilepath", {0, 480}, {640, 120}, 96, true);
  Label(&root, "Slide the tiles, join the path.", {0, 390}, {640, 50}, 30, false, Color::Hex(0xF6F1E7, 0.8f));

  GameObject* card = Picture(&root, "ui/panel_card", {0, -20}, {600, 620}, Image::Type::Sliced);
  // Positions are relative to the card: the title is 100 high and centred at 260, so its top edge
  // is at 310, exactly the top of the 620-high card.
  Picture(card, "ui/panel_title", {0, 260}, {600, 100}, Image::Type::Sliced);
  Label(card, "Settings", {0, 262}, {500, 80}, 40, true);
  Picture(card, "ui/icon_music", {-220, 150}, {64, 64});
  Label(card, "Music", {-40, 150}, {260, 64}, 34, false, Color::Hex(0xF6F1E7), Text::HAlign::Left);
  GameObject* sw = Picture(card, "ui/switch_on", {200, 150}, {120, 64});
  // Only this switch gets a Toggle; the one for sound is just a picture.
  sw->AddComponent<Toggle>()->SetIsOn(true);
  Picture(card, "ui/icon_speaker", {-220, 60}, {64, 64});
  Label(card, "Sound", {-40, 60}, {260, 64}, 34, false, Color::Hex(0xF6F1E7), Text::HAlign::Left);
  Picture(card, "ui/switch_off", {200, 60}, {120, 64});
  Label(card,
        "Progress is saved on this device. Wrapped text keeps to its rect and breaks between words.",
        {0, -50}, {500, 120}, 26, false, Color::Hex(0xF6F1E7, 0.85f));
  Picture(card, "ui/progress_bg", {0, -140}, {480, 24}, Image::Type::Sliced);
  // Shows 36/60: 60% of the 480-wide bar is 288. The centre is moved to -96 so that the left edges
  // meet, as -96 - 144 = -240.
  Picture(card, "ui/progress_fill", {-96, -140}, {288, 24}, Image::Type::Sliced);
  Label(card, "36/60", {0, -175}, {480, 40}, 24, false);

  GameObject* play = Picture(&root, "ui/button_primary", {0, -420}, {360, 110}, Image::Type::Sliced);
  Label(play, "Play", {0, 4}, {300, 90}, 46, true);
  GameObject* back = Picture(&root, "ui/button_secondary", {-170, -560}, {300, 96}, Image::Type::Sliced);
  Label(back, "Back", {0, 4}, {260, 80}, 36, true);
  GameObject* round = Picture(&root, "ui/button_round", {170, -560}, {112, 112});
  Picture(round, "ui/icon_star", {0, 2}, {64, 64});
  GameObject* radial = Picture(&root, "ui/star_big", {300, -560}, {96, 96});
  // The fill amount belongs to the Filled type, so the Simple type that Picture set is replaced
  // first.
  radial->GetComponent<Image>()->SetType(Image::Type::Filled);
  radial->GetComponent<Image>()->SetFillAmount(0.7f);

  // The path lies in the source tree, so each run that gets this far overwrites the picture in the
  // docs.
  const std::string out = std::string(TILEPATH_SOURCE_DIR) + "/docs/screenshots/ui-demo.png";
  auto err = renderer->SaveScreenshot(out);
  ASSERT_TRUE(err.ok()) << err.error();
  EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tp
