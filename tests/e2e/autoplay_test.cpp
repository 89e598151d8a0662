// Autoplay in-process: Classic levels played through the real input path, from the home screen's play button, past
// level 8's rating pop-up. (The command-line autoplay test in tests/CMakeLists.txt plays the first Star levels.)
#include <gtest/gtest.h>

#include <filesystem>

#include "app/application.h"
#include "app/autoplay.h"
#include "app/harness.h"
#include "flow/prefs.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"

namespace app {
namespace {

TEST(AutoplayTest, PlaysClassicLevelsPastARatingPopUpAndUnlocksTheNext) {
  const std::string mode = "Classic";
  auto dir = std::filesystem::temp_directory_path() / ("tilepath-autoplay-" + mode);
  std::filesystem::remove_all(dir);
  Options o;
  o.headless = true;
  o.dataDir = dir.string();
  o.assetsDir = TILEPATH_ASSETS_DIR;
  o.drawOnDemand = true;  // nothing here looks at pixels
  std::string error;
  auto game = App::Create(o, error);
  ASSERT_TRUE(game) << error;
  // Levels 7 to 9 have been reached: the win of level 8 (index 7) offers the rating pop-up, which is declined.
  constexpr int kFirst = 6;
  Prefs::SetContinuePlayMode(mode);
  Prefs::SetContinuePlayLevel(kFirst);
  Prefs::SetUnlockedLevel(mode, 0, kFirst);
  tp::Log::SetEcho(false);

  Harness harness(*game);
  std::vector<AutoplayLevel> played;
  std::string failure = Autoplay(harness, *game).Run(3, [&](const AutoplayLevel& l) { played.push_back(l); });
  tp::Log::SetEcho(true);
  ASSERT_EQ(failure, "");
  ASSERT_EQ(played.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(played[i].mode, mode);
    EXPECT_EQ(played[i].level, kFirst + i);
    EXPECT_GT(played[i].moves, 0);
    EXPECT_GE(played[i].stars, 1);
  }
  EXPECT_EQ(Prefs::GetUnlockedLevel(mode, 0), kFirst + 3);
  EXPECT_EQ(tp::PlayerPrefs::GetString("IsRated", "false"), "false") << "declined, not rated";
  game.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app
