// Resources: sprites with their slice borders, the cache, pixels decoded when first needed, and clear failures
// for missing or bad files.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/ui/resources.h"
#include "platform/ui/text_layout.h"
#include "test_assets.h"

namespace tp {
namespace {

TEST(Resources, LoadsSpritesWithTheirBordersOnceEach) {
  testing::TestAssets assets;
  assets.Png("ui/panel", 30, 20, [](int, int) { return 0xFFFFFFFFu; });
  assets.Png("ui/plain", 4, 4, [](int, int) { return 0xFF000000u; });
  assets.File("sprites/ui/slices.json", R"({"panel.png": [10, 8, 6, 4], "bad.png": [1, 2]})");
  LogCapture log;
  SpritePtr panel = Resources::LoadSprite("ui/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->width(), 30);
  EXPECT_EQ(panel->height(), 20);
  EXPECT_EQ(panel->border(), (SpriteBorder{10, 8, 6, 4}));
  EXPECT_EQ(Resources::LoadSprite("ui/panel"), panel) << "cached";
  EXPECT_FALSE(Resources::LoadSprite("ui/plain")->border().any());
  EXPECT_TRUE(log.Contains("bad.png")) << "a malformed entry is reported, the rest of the table still counts";
}

TEST(Resources, MissingOrUnsafeNamesGiveNullAndOneWarning) {
  testing::TestAssets assets;
  LogCapture log;
  EXPECT_EQ(Resources::LoadSprite("ui/nothing"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("ui/nothing"), nullptr);
  // Counted before the names below are tried, so that whatever they log does not matter here.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("sprites/ui/nothing.png"));
  // A name may not climb out with "..", start at the root or have an empty part.
  for (const char* name : {"../fonts/DejaVuSans", "/etc/passwd", "ui//x", ""})
    EXPECT_EQ(Resources::LoadSprite(name), nullptr) << name;
}

TEST(Resources, APictureIsDecodedWhenFirstNeededAndOneThatFailsThenWarnsOnceAndHasNoPixels) {
  testing::TestAssets assets;
  assets.Png("ui/plain", 4, 4, [](int, int) { return 0xFF000000u; });
  // A PNG header saying 8x8, then no picture data.
  const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08\x08\x06\0\0\0", 29);
  // The header is built with an explicit length because its zero bytes would end a plain C string.
  // This file therefore has a readable size but no pixels, while the next has not even a size.
  assets.File("sprites/ui/broken.png", header + "not a picture");
  assets.File("sprites/ui/words.png", "just some words, no picture at all");
  LogCapture log;
  // The counter is shared by the whole process, so the checks use the difference from here.
  const long long reads = Resources::picturesRead();
  SpritePtr plain = Resources::LoadSprite("ui/plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->size(), (Vec2{4, 4}));
  EXPECT_FALSE(plain->hasPixels());
  EXPECT_EQ(Resources::picturesRead(), reads) << "its size is all a layout needs";
  ASSERT_NE(plain->surface(), nullptr);
  EXPECT_TRUE(plain->opaque());
  // One read serves both surface() and opaque().
  EXPECT_EQ(Resources::picturesRead(), reads + 1);

  SpritePtr broken = Resources::LoadSprite("ui/broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->size(), (Vec2{8, 8}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(broken->surface(), nullptr);
  EXPECT_EQ(broken->surface(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "told once, not on every frame that draws it";
  EXPECT_TRUE(log.Contains("sprites/ui/broken.png"));
  EXPECT_EQ(Resources::picturesRead(), reads + 2) << "and not read again";

  EXPECT_EQ(Resources::LoadSprite("ui/words"), nullptr) << "no picture at all: no sprite, as for a missing file";
  EXPECT_TRUE(log.Contains("sprites/ui/words.png"));
}

TEST(Resources, BrokenSliceTableKeepsTheSpriteWithoutBorders) {
  testing::TestAssets assets;
  assets.Png("ui/panel", 30, 20, [](int, int) { return 0xFFFFFFFFu; });
  // The closing brace is missing, so the table as a whole cannot be parsed, unlike one with a
  // single bad entry.
  assets.File("sprites/ui/slices.json", "{ \"panel.png\": [1, 2, 3, 4] ");
  LogCapture log;
  SpritePtr panel = Resources::LoadSprite("ui/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->border().any());
  EXPECT_TRUE(log.Contains("slices.json"));
}

TEST(TextLayout, BreaksAtNewlinesAndWrapsAtSpaces) {
  // Each character counts as one unit, so "one two" just fits a width of 7. A width of 0 turns
  // wrapping off, and a word longer than the width stays whole on its own line.
  auto chars = [](const std::string& s) { return static_cast<float>(s.size()); };
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 5, {}},
      {"one two three", 0, {"one two three"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 3, {"one", "two", "three"}},
      {"a\nb", 10, {"a", "b"}},
      {"a\n", 10, {"a", ""}},
      {"unbreakable word", 4, {"unbreakable", "word"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, chars), c.lines) << c.text << " / " << c.width;
}

}  // namespace
}  // namespace tp
