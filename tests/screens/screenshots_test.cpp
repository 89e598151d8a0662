// Pictures of the home screen, its settings panel, the world list and the level grid with some progress,
// saved as docs/screenshots/home.png, settings.png, worlds.png and levels.png.
#include <cstdint>

#include "puzzle/rules/level.h"
#include "retention/reward_clock.h"
#include "support/scene_index.h"
#include "screens_fixture.h"

using rules::Const;
using flow::Prefs;
namespace screens = support::screens;

namespace screens_test {
namespace {

// Writes into docs/screenshots, so it runs with the docs label only. The clock is fixed: home names today's
// daily puzzle, and the pictures must not change with the day they are taken.
class MenuScreenshots : public ScreensTest {
 protected:
  static constexpr std::int64_t kNow =
      retention::kUnixEpochTicks + std::int64_t{1'798'041'600} * retention::kTicksPerSecond;  // a Wednesday
  void BeforeStart(app::Options& o) override {
    ScreensTest::BeforeStart(o);
    retention::RewardClock::Reset();
    retention::RewardClock::SetNowSource([] { return kNow; });
    retention::RewardClock::SetOffsetSource([](std::int64_t) { return std::int64_t{0}; });
  }
  void TearDown() override {
    ScreensTest::TearDown();
    retention::RewardClock::Reset();
  }
};

TEST_F(MenuScreenshots, HomeSettingsWorldsAndLevels) {
  // Star: world 1 finished, world 2 at level 24 with a mix of stars; Classic untouched.
  Prefs::SetCurrentMode("Star");
  Prefs::SetUnlockedLevel("Star", 0, Const::NUMLEVEL);
  Prefs::UnlockWorld("Star", 1);
  Prefs::SetUnlockedLevel("Star", 1, 23);
  for (int level = 0; level < 23; ++level) Prefs::SetNumStar(1, level, level % 7 == 4 ? 0 : 3 - level % 3 % 2);
  Prefs::SetContinuePlayMode("Star");
  Prefs::SetContinuePlayWorld(1);
  Prefs::SetContinuePlayLevel(23);

  const std::string docs = std::string(TILEPATH_SOURCE_DIR) + "/docs/screenshots/";
  auto shot = [&](const std::string& name) {
    EXPECT_EQ(harness_->Shot(docs + name), "");
    EXPECT_GT(std::filesystem::file_size(docs + name), 10000u) << name;
  };
  Open(screens::kHome);
  harness_->Wait(1.2);
  shot("home.png");
  ASSERT_EQ(Tap("Canvas/Home/SettingsButton"), "");
  harness_->Wait(0.8);
  ASSERT_EQ(Tap("Canvas/Home/Settings/Card/SoundSwitch"), "");  // one switch of each state
  shot("settings.png");

  Open(screens::kWorldList);
  harness_->Wait(1.0);
  shot("worlds.png");

  Prefs::SetCurrentWorld(1);
  Open(screens::kLevelGrid);
  harness_->Wait(0.5);
  shot("levels.png");
}

}  // namespace
}  // namespace screens_test
