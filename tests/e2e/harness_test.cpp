// The whole game driven in-process through the harness, on the fixed-step clock with a private data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "common/app_fixture.h"
#include "platform/store/player_prefs.h"

namespace app {
namespace {

class HarnessTest : public test_common::AppTest {
 protected:
  HarnessTest() : AppTest("e2e") {}
};

TEST_F(HarnessTest, StartupFadesToTheFirstScreenWhoseButtonAnswers) {
  std::string shot = (dir_ / "home.png").string();
  EXPECT_EQ(harness_->RunScript("expect-scene 0\nwait 2.5\nexpect-scene 1\ntap Canvas/Home/PlayButton\nshot " + shot),
            "");
  EXPECT_TRUE(std::filesystem::file_size(shot) > 1000);
}

TEST_F(HarnessTest, FailingLinesAreNamed) {
  EXPECT_EQ(harness_->RunScript("wait 0.1\nexpect-scene 3\n"), "line 2: expected scene 3, but scene 1 is showing");
  EXPECT_EQ(harness_->RunScript("tap Canvas/Nowhere"), "line 1: no object at \"Canvas/Nowhere\"");
  EXPECT_EQ(harness_->RunScript("key hyperspace"), "line 1: unknown key \"hyperspace\"");
}

TEST_F(HarnessTest, DumpSettingsWritesEveryEntryWithItsKind) {
  tp::PlayerPrefs::SetInt("currentWorld", 2);
  tp::PlayerPrefs::SetFloat("volume", 0.5f);
  tp::PlayerPrefs::SetString("currentMode", "Star");
  std::string file = (dir_ / "settings.json").string();
  ASSERT_EQ(harness_->RunScript("dump-settings " + file), "");
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in);
  EXPECT_EQ(j["currentWorld"]["kind"], "int");
  EXPECT_EQ(j["currentWorld"]["value"], 2);
  EXPECT_EQ(j["volume"]["value"], 0.5);
  EXPECT_EQ(j["currentMode"]["value"], "Star");
}

}  // namespace
}  // namespace app
