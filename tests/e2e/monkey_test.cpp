// A seeded monkey: random taps (on buttons and anywhere), drags, keys and waits over every screen, with the
// game restarted between runs on the same data folder; after each run the settings open, the ruby balance as
// stored is not below 0, and no unlock has gone backwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/harness.h"
#include "flow/c_player_prefs.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/button.h"
#include "puzzle/rules/level.h"

namespace app {
namespace {

// Where each run starts before it goes random, so every screen gets its share.
const char* const kOpenings[] = {
    "",
    "tap Canvas/Home/ClassicButton\nwait 1.0",
    "tap Canvas/Home/StarButton\nwait 1.0\ntap Canvas/Worlds/World_0\nwait 1.0",
    "tap Canvas/Home/ClassicButton\nwait 1.0\ntap Canvas/Worlds/World_0\nwait 1.0\n"
    "tap Canvas/Levels/Scroll/Viewport/Content/Level_0\nwait 1.0",
};
constexpr int kEventsPerRun = 500;

// What must never go backwards or below zero, as stored.
struct Progress {
  std::map<std::string, int> unlocked;  // by "mode/world": the frontier level, 1 for an unlocked world
  std::optional<int> rubies, knownGood;
};

Progress ReadProgress() {
  Progress p;
  for (const char* mode : {"Classic", "Star"}) {
    for (int w = 0; w < Const::NUMWORLD; ++w) {
      const std::string id = std::string(mode) + "/" + std::to_string(w);
      p.unlocked["level " + id] = Prefs::GetUnlockedLevel(mode, w);
      p.unlocked["world " + id] = Prefs::IsWorldUnlocked(mode, w) ? 1 : 0;
    }
  }
  p.rubies = CPlayerPrefs::TryGetInt(PrefKeys::CURRENCY);
  p.knownGood = CPlayerPrefs::TryGetInt(CurrencyController::kKnownGoodKey);
  return p;
}

unsigned SeedFromEnvironment() {
  const char* text = std::getenv("TILEPATH_MONKEY_SEED");
  return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 20261223u;
}

class MonkeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tilepath-monkey-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::unique_ptr<App> Start(unsigned seed) {
    Options o;
    o.headless = true;
    o.dataDir = (dir_ / "data").string();
    o.assetsDir = TILEPATH_ASSETS_DIR;
    o.skipWelcomeGift = true;  // its script starts on the home screen
    o.seed = seed;
    o.windowWidth = 180;  // a small picture: the run is about input and state, and frames cost less
    o.windowHeight = 320;
    o.drawOnDemand = true;  // nothing here looks at pixels
    std::string error;
    auto game = App::Create(o, error);
    EXPECT_TRUE(game) << error;
    return game;
  }

  // One random event; `log` keeps the last few so a failure shows what led to it.
  static void Event(App& game, Harness& harness, std::mt19937& rng, std::string& log) {
    const float w = tp::Camera::kCanvasWidth / 2, h = tp::Camera::kCanvasHeight / 2;
    std::uniform_real_distribution<float> x(-w, w), y(-h, h);
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    if (kind < 45) {  // a button: the way a player moves on
      std::vector<tp::Button*> buttons;
      if (tp::GameObject* root = game.engine().scenes().activeRoot()) buttons = root->GetComponentsInChildren<tp::Button>();
      for (tp::Button* b : game.engine().persistentRoot().GetComponentsInChildren<tp::Button>()) buttons.push_back(b);
      if (!buttons.empty()) {
        tp::GameObject& target = *buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(rng)]->gameObject();
        log = "tap " + target.name();
        harness.TapPoint(Harness::CentreOf(target));
        return;
      }
    }
    if (kind < 65) {
      const tp::Vec2 at{x(rng), y(rng)};
      log = "tap " + std::to_string(at.x) + " " + std::to_string(at.y);
      harness.TapPoint(at);
    } else if (kind < 85) {  // mostly short drags, as on a board
      const tp::Vec2 from{x(rng) / 2, y(rng) / 2};
      std::uniform_real_distribution<float> step(-200, 200);
      const tp::Vec2 to{from.x + step(rng), from.y + step(rng)};
      log = "drag";
      harness.Drag(from, to, std::uniform_real_distribution<float>(0.02f, 0.15f)(rng));
    } else if (kind < 92) {
      static const char* const keys[] = {"back", "back", "space", "return", "left", "up", "z", "u"};
      log = std::string("key ") + keys[std::uniform_int_distribution<int>(0, 7)(rng)];
      harness.Key(log.substr(4));
    } else {
      const double seconds = std::uniform_real_distribution<double>(0.05, 0.6)(rng);
      log = "wait " + std::to_string(seconds);
      harness.Wait(seconds);
    }
  }

  std::filesystem::path dir_;
};

TEST_F(MonkeyTest, RandomPlayOverEveryScreenKeepsTheSettingsSoundAndProgressForward) {
  const unsigned seed = SeedFromEnvironment();
  std::cout << "monkey seed " << seed << " (TILEPATH_MONKEY_SEED=" << seed << " repeats this run)" << std::endl;
  RecordProperty("monkey_seed", std::to_string(seed));
  const std::string db = (dir_ / "data" / "settings.db").string();
  Progress before;
  std::map<int, int> scenesSeen;
  int events = 0;
  for (std::size_t run = 0; run < std::size(kOpenings); ++run) {
    SCOPED_TRACE("run " + std::to_string(run) + " of seed " + std::to_string(seed));
    std::mt19937 rng(seed + static_cast<unsigned>(run));
    std::string last;
    {
      std::unique_ptr<App> game = Start(seed + static_cast<unsigned>(run));
      ASSERT_TRUE(game);
      Harness harness(*game);
      ASSERT_EQ(harness.RunScript(std::string("wait 2.5\nexpect-scene 1\n") + kOpenings[run]), "");
      for (int i = 0; i < kEventsPerRun; ++i, ++events) {
        Event(*game, harness, rng, last);
        ++scenesSeen[game->engine().scenes().activeSceneIndex()];
      }
    }  // the game quits as a player's would, flushing its settings

    ASSERT_TRUE(std::filesystem::exists(db));
    auto store = tp::SqliteStore::Open(db);
    ASSERT_TRUE(store) << "the settings open after the run (last event: " << last << ")";
    tp::PlayerPrefs::Install(std::move(store));
    const Progress after = ReadProgress();
    tp::PlayerPrefs::Install(nullptr);
    EXPECT_GE(after.rubies.value_or(0), 0) << "last event: " << last;
    EXPECT_GE(after.knownGood.value_or(0), 0) << "last event: " << last;
    for (const auto& [what, value] : before.unlocked) {
      EXPECT_GE(after.unlocked.at(what), value) << what << " went backwards (last event: " << last << ")";
    }
    before = after;
  }
  std::cout << "monkey: " << events << " events; frames' scenes:";
  for (const auto& [scene, count] : scenesSeen) std::cout << " " << scene << "=" << count;
  std::cout << std::endl;
  for (int scene = 1; scene <= 4; ++scene) EXPECT_GT(scenesSeen[scene], 0) << "scene " << scene << " never reached";
}

}  // namespace
}  // namespace app
