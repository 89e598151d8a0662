// The whole game driven in-process through the harness, on the fixed-step clock with a private data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app/harness.h"
#include "platform/store/player_prefs.h"

namespace app {
namespace {

class HarnessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("tilepath-e2e-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    Options o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.assetsDir = TILEPATH_ASSETS_DIR;
    o.seed = 7;
    std::string error;
    game = App::Create(o, error);
    ASSERT_TRUE(game) << error;
    harness = std::make_unique<Harness>(*game);
  }
  void TearDown() override {
    harness.reset();
    game.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<App> game;
  std::unique_ptr<Harness> harness;
};

TEST_F(HarnessTest, StartupFadesToTheFirstScreenWhoseButtonAnswers) {
  std::string shot = (dir / "home.png").string();
  EXPECT_EQ(harness->RunScript("expect-scene 0\nwait 2.5\nexpect-scene 1\ntap Canvas/Home/PlayButton\nshot " + shot),
            "");
  EXPECT_TRUE(std::filesystem::file_size(shot) > 1000);
}

TEST_F(HarnessTest, FailingLinesAreNamed) {
  EXPECT_EQ(harness->RunScript("wait 0.1\nexpect-scene 3\n"), "line 2: expected scene 3, but scene 0 is showing");
  EXPECT_EQ(harness->RunScript("tap Canvas/Nowhere"), "line 1: no object at \"Canvas/Nowhere\"");
  EXPECT_EQ(harness->RunScript("key hyperspace"), "line 1: unknown key \"hyperspace\"");
}

TEST_F(HarnessTest, DumpSettingsWritesEveryEntryWithItsKind) {
  tp::PlayerPrefs::SetInt("currentWorld", 2);
  tp::PlayerPrefs::SetFloat("volume", 0.5f);
  tp::PlayerPrefs::SetString("currentMode", "Star");
  std::string file = (dir / "settings.json").string();
  ASSERT_EQ(harness->RunScript("dump-settings " + file), "");
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in);
  EXPECT_EQ(j["currentWorld"]["kind"], "int");
  EXPECT_EQ(j["currentWorld"]["value"], 2);
  EXPECT_EQ(j["volume"]["value"], 0.5);
  EXPECT_EQ(j["currentMode"]["value"], "Star");
}

}  // namespace
}  // namespace app
