// The daily puzzle and shared levels through the whole game: home's entry, the daily page, today's puzzle
// solved by dragging the solver's moves, the finish card, the record and the streak kept apart from the worlds'
// progress, the calendar afterwards, a code typed into "Play a code" (and a damaged one refused), and a game
// started with a level code. Under the docs label the same run saves the screens into docs/screenshots.
#include <gtest/gtest.h>

#include <vector>

#include <functional>
#include <map>

#include "common/app_fixture.h"
#include "flow/daily/chosen_level.h"
#include "flow/daily/daily_record.h"
#include "flow/daily/puzzle_of_the_day.h"
#include "flow/prefs.h"
#include "platform/engine/time.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/text.h"
#include "puzzle/board.h"
#include "puzzle/rules/level_code.h"
#include "puzzle/rules/level_file.h"
#include "puzzle/rules/solver.h"
#include "retention/reward_clock.h"
#include "support/scene_index.h"

namespace e2e_test {
namespace {

// Monday 2027-01-04, 10:00 UTC, on a clock without a zone offset.
constexpr std::int64_t kMonday = retention::kUnixEpochTicks + (20822LL * 86400 + 36000) * retention::kTicksPerSecond;
const rules::CalendarDate kMondayDate{2027, 1, 4};

class DailyFlowTest : public test_common::AppTest {
 protected:
  DailyFlowTest() : AppTest("daily") {}
  void BeforeStart(app::Options& o) override {
    retention::RewardClock::SetNowSource([] { return kMonday; });
    retention::RewardClock::SetOffsetSource([](std::int64_t) { return std::int64_t{0}; });
    daily::PuzzleOfTheDay::ForgetMade();
    o.windowWidth = 720;
    o.windowHeight = 1280;
    o.levelCode = launchCode_;
  }
  void TearDown() override {
    AppTest::TearDown();
    retention::RewardClock::Reset();
    daily::ChosenLevel::Clear();
  }

  int Scene() { return game_->engine().scenes().activeSceneIndex(); }
  bool OnScene(int scene) {
    return WaitFor([&] { return Scene() == scene && (scene != screens::kGame || (Board::instance && Board::instance->loaded())); }, 6);
  }
  std::string TextAt(const std::string& path) {
    tp::GameObject* o = harness_->Find(path);
    tp::Text* t = o ? o->GetComponent<tp::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  bool Active(const std::string& path) {
    tp::GameObject* o = harness_->Find(path);
    return o && o->activeInHierarchy();
  }
  // A full-screen ad that comes with a screen is closed as a player would.
  void CloseAnyAd() {
    if (!tp::services::AdOverlay::FullScreenShowing()) return;
    harness_->Wait(tp::services::AdOverlay::kCloseDelay);
    harness_->Tap("AdOverlay/FullScreen/Card/CloseButton");
    harness_->Wait(0.2);
  }
  // The worlds' progress: every unlock, best, star and continue entry.
  std::map<std::string, std::string> Progress() {
    std::map<std::string, std::string> out;
    for (const auto& e : tp::PlayerPrefs::Entries()) {
      for (const char* prefix : {"best_move_", "num_star_", "unlocked_level_", "unlock_world_", "continue_play_",
                                 "current_"}) {
        if (e.key.rfind(prefix, 0) == 0) out[e.key] = e.value;
      }
    }
    return out;
  }
  std::string Shot(const std::string& name) {
    return harness_->Shot(std::string(TILEPATH_BINARY_DIR) + "/test-screens/" + name);
  }

  std::string launchCode_;
};

std::string ShippedCode(LevelMode mode, int world, int level) {
  const auto load = rules::LoadLevelFile(rules::LevelFilePath(TILEPATH_ASSETS_DIR "/levels", mode, world, level));
  EXPECT_TRUE(load.ok()) << load.error();
  return load.ok() ? rules::GroupedCode(rules::EncodeLevel(*load.value()).value()) : "";
}

TEST_F(DailyFlowTest, TodaysPuzzleFromHomeToTheCalendar) {
  ASSERT_TRUE(OnScene(screens::kHome));
  Prefs::SetCurrentMode("Classic");
  Prefs::SetUnlockedLevel("Classic", 0, 4);
  Prefs::SetCurrentLevel(3);
  Prefs::SetContinuePlayMode("Classic");
  Prefs::SetContinuePlayLevel(3);
  const auto progress = Progress();
  harness_->Wait(1.2);  // today's board is made while home shows
  EXPECT_TRUE(daily::PuzzleOfTheDay::Ready(kMondayDate));
  EXPECT_EQ(TextAt("Canvas/Home/DailyButton/Detail"), "Monday  \xC2\xB7  5x5 Classic");

  ASSERT_EQ(harness_->Tap("Canvas/Home/DailyButton"), "");
  ASSERT_TRUE(OnScene(screens::kDaily));
  harness_->Wait(0.6);
  CloseAnyAd();
  EXPECT_EQ(TextAt("Canvas/Daily/Today/Title"), "Monday 4 January");
  EXPECT_EQ(TextAt("Canvas/Daily/Today/Result"), "Not solved yet");
  EXPECT_EQ(TextAt("Canvas/Daily/Calendar/Day_28/Number"), "4");  // this week's Monday
  EXPECT_NE(harness_->ExpectInteractable("Canvas/Daily/Calendar/Day_29"), "") << "tomorrow waits";

  ASSERT_EQ(harness_->Tap("Canvas/Daily/Today/PlayButton"), "");
  ASSERT_TRUE(OnScene(screens::kGame));
  harness_->Wait(0.6);
  CloseAnyAd();
  const int target = Board::instance->targetMove();
  EXPECT_EQ(target, 6) << "the table's board of 2027-01-04";
  EXPECT_EQ(TextAt("Canvas/Game/Header/WorldName"), "Daily");
  EXPECT_EQ(TextAt("Canvas/Game/Header/LevelName"), "4 January");
  EXPECT_FALSE(Active("Canvas/Game/SkipButton")) << "a daily puzzle is not skipped";
  // The bar closes up over the skip button's place.
  std::vector<float> xs;
  for (const char* name : {"UndoButton", "RedoButton", "HintButton", "PauseButton"})
    xs.push_back(harness_->Find(std::string("Canvas/Game/") + name)->localPosition().x);
  for (std::size_t i = 2; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 0.5f) << i;
  EXPECT_FALSE(Active("Canvas/Game/Board/DragHand/Hand"));

  DragSolution();
  ASSERT_TRUE(WaitFor([&] { return Active("Canvas/FinishCard"); }, 30)) << "no finish card";
  harness_->Wait(1.6);
  CloseAnyAd();
  EXPECT_EQ(TextAt("Canvas/FinishCard/Card/Title"), "Daily puzzle solved");
  EXPECT_EQ(TextAt("Canvas/FinishCard/Card/Result"), "6 moves: the fewest possible");
  EXPECT_EQ(TextAt("Canvas/FinishCard/Card/Streak"), "Streak: 1 day");
  EXPECT_TRUE(Active("Canvas/FinishCard/Card/Stars/Slot2/Star"));
  EXPECT_EQ(daily::Record::ResultOf(kMondayDate), (daily::Result{6, 6, 3}));
  EXPECT_EQ(daily::Record::ShownStreak(kMondayDate), 1);
  EXPECT_EQ(Progress(), progress) << "the worlds' progress is untouched";
  EXPECT_EQ(Shot("daily-finish.png"), "");

  ASSERT_EQ(harness_->Tap("Canvas/FinishCard/Card/DoneButton"), "");
  ASSERT_TRUE(OnScene(screens::kDaily));
  harness_->Wait(0.6);
  CloseAnyAd();
  EXPECT_EQ(TextAt("Canvas/Daily/Today/Result"), "Solved in 6 moves (fewest 6)  \xC2\xB7  3 stars");
  EXPECT_TRUE(Active("Canvas/Daily/Calendar/Day_28/Stars/Star3"));
  EXPECT_FALSE(Active("Canvas/Daily/Calendar/Day_27/Stars")) << "yesterday was not played";
  EXPECT_EQ(TextAt("Canvas/Header/Subtitle"), "Streak: 1 day");

  // Back home: the play button resumes the world's level, not the daily puzzle.
  ASSERT_EQ(harness_->Key("back"), "");
  ASSERT_TRUE(OnScene(screens::kHome));
  EXPECT_FALSE(daily::ChosenLevel::Pending());
  EXPECT_EQ(TextAt("Canvas/Home/DailyButton/Detail"), "Solved today  \xC2\xB7  streak 1");
}

TEST_F(DailyFlowTest, PlayACode) {
  ASSERT_TRUE(OnScene(screens::kHome));
  harness_->Wait(0.5);
  ASSERT_EQ(harness_->Tap("Canvas/Home/DailyButton"), "");
  ASSERT_TRUE(OnScene(screens::kDaily));
  harness_->Wait(0.6);
  CloseAnyAd();
  ASSERT_EQ(harness_->Tap("Canvas/Daily/CodeButton"), "");
  harness_->Wait(0.2);
  ASSERT_TRUE(Active("Canvas/CodePanel/Card/CodeField"));

  const std::string code = ShippedCode(LevelMode::Classic, 1, 4);
  std::string damaged = code;
  damaged[3] = damaged[3] == 'A' ? 'B' : 'A';
  harness_->Type(damaged);
  std::string spaced = damaged;
  for (char& c : spaced) c = c == '-' ? ' ' : c;
  EXPECT_EQ(TextAt("Canvas/CodePanel/Card/CodeField/Text"), spaced) << "typed codes show in groups a line can break between";
  ASSERT_EQ(harness_->Tap("Canvas/CodePanel/Card/PlayButton"), "");
  harness_->Wait(0.3);
  EXPECT_EQ(TextAt("Canvas/CodePanel/Card/Message"), "This code is damaged: a character is wrong, missing or one too many.");
  EXPECT_EQ(Scene(), screens::kDaily);
  EXPECT_EQ(Shot("daily-code.png"), "");

  // Pasted from the clipboard, in lower case.
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  tp::services::Os::SetClipboardText(lower);
  ASSERT_EQ(harness_->Tap("Canvas/CodePanel/Card/PasteButton"), "");
  ASSERT_EQ(harness_->Tap("Canvas/CodePanel/Card/PlayButton"), "");
  ASSERT_TRUE(OnScene(screens::kGame));
  harness_->Wait(0.6);
  CloseAnyAd();
  EXPECT_EQ(TextAt("Canvas/Game/Header/WorldName"), "Shared");
  EXPECT_EQ(TextAt("Canvas/Game/Header/LevelName"), code.substr(0, 5));
  const auto load = rules::LoadLevelFile(rules::LevelFilePath(TILEPATH_ASSETS_DIR "/levels", LevelMode::Classic, 1, 4));
  EXPECT_EQ(Board::instance->targetMove(), load.value()->targetMove);
  const auto progress = Progress();
  DragSolution();
  ASSERT_TRUE(WaitFor([&] { return Active("Canvas/FinishCard"); }, 30));
  harness_->Wait(1.0);  // the card has come to rest
  CloseAnyAd();
  EXPECT_EQ(TextAt("Canvas/FinishCard/Card/Title"), "Level solved");
  EXPECT_FALSE(Active("Canvas/FinishCard/Card/Streak"));
  EXPECT_EQ(Progress(), progress);

  // The back key on a shared level leads to the daily page too.
  ASSERT_EQ(harness_->Tap("Canvas/FinishCard/Card/ReplayButton"), "");
  ASSERT_TRUE(WaitFor([&] { return Scene() == screens::kGame && Board::instance && Board::instance->currentMove() == 0 &&
                                   !Active("Canvas/FinishCard"); }, 6));
  harness_->Wait(0.6);
  CloseAnyAd();
  EXPECT_EQ(TextAt("Canvas/Game/Header/WorldName"), "Shared") << "the replay plays the same level";
  ASSERT_EQ(harness_->Key("back"), "");
  EXPECT_TRUE(OnScene(screens::kDaily));
}

class LaunchCodeTest : public DailyFlowTest {
 protected:
  void BeforeStart(app::Options& o) override {
    launchCode_ = ShippedCode(LevelMode::Star, 2, 7);
    DailyFlowTest::BeforeStart(o);
  }
};

// A link's code opens the level straight from the first home screen.
TEST_F(LaunchCodeTest, OpensStraightIntoTheLevel) {
  ASSERT_TRUE(OnScene(screens::kGame));
  EXPECT_EQ(TextAt("Canvas/Game/Header/WorldName"), "Shared");
  EXPECT_EQ(Board::instance->session()->level().mode, LevelMode::Star);
}

class DamagedLaunchCodeTest : public DailyFlowTest {
 protected:
  void BeforeStart(app::Options& o) override {
    launchCode_ = "1ZZZZ-ZZZZZ";
    DailyFlowTest::BeforeStart(o);
  }
};

TEST_F(DamagedLaunchCodeTest, StaysHomeAndSaysWhy) {
  ASSERT_TRUE(OnScene(screens::kHome));
  harness_->Wait(1.0);
  EXPECT_EQ(Scene(), screens::kHome);
  EXPECT_EQ(harness_->ExpectLog("the level code the game was opened with is refused"), "");
}

}  // namespace
}  // namespace e2e_test

namespace e2e_test {
namespace {

// Writes into docs/screenshots, so it runs with the docs label only: the daily page with five weeks of play, a
// finish card that extends a streak, and the code panel refusing a damaged code.
class DailyScreenshots : public DailyFlowTest {};

TEST_F(DailyScreenshots, PageFinishAndCode) {
  ASSERT_TRUE(OnScene(screens::kHome));
  const int monday = rules::DayNumber(kMondayDate);
  // Played most days of the last four weeks, the last eleven in a row.
  for (int day = monday - 28; day < monday; ++day) {
    if (day % 6 == 2 && day < monday - 6) continue;
    const int moves = 8 + (day % 5 == 0 ? 3 : 0);
    const int stars = day % 5 == 0 ? 2 : 3;
    daily::Record::RecordFinish(rules::DateOfDay(day), {moves, 8, stars}, rules::DateOfDay(day));
  }
  const std::string docs = std::string(TILEPATH_SOURCE_DIR) + "/docs/screenshots/";
  ASSERT_EQ(harness_->Tap("Canvas/Home/DailyButton"), "");
  ASSERT_TRUE(OnScene(screens::kDaily));
  harness_->Wait(1.0);
  CloseAnyAd();
  EXPECT_EQ(harness_->Shot(docs + "daily.png"), "");

  ASSERT_EQ(harness_->Tap("Canvas/Daily/Today/PlayButton"), "");
  ASSERT_TRUE(OnScene(screens::kGame));
  harness_->Wait(0.6);
  CloseAnyAd();
  DragSolution();
  ASSERT_TRUE(WaitFor([&] { return Active("Canvas/FinishCard"); }, 30));
  harness_->Wait(1.8);
  CloseAnyAd();
  EXPECT_EQ(TextAt("Canvas/FinishCard/Card/Streak"), "Streak: 12 days in a row");
  EXPECT_EQ(harness_->Shot(docs + "daily-finish.png"), "");

  ASSERT_EQ(harness_->Tap("Canvas/FinishCard/Card/DoneButton"), "");
  ASSERT_TRUE(OnScene(screens::kDaily));
  harness_->Wait(0.8);
  CloseAnyAd();
  ASSERT_EQ(harness_->Tap("Canvas/Daily/CodeButton"), "");
  harness_->Wait(0.2);
  std::string code = ShippedCode(LevelMode::Classic, 2, 33);
  code.back() = code.back() == '0' ? '1' : '0';
  harness_->Type(code);
  ASSERT_EQ(harness_->Tap("Canvas/CodePanel/Card/PlayButton"), "");
  harness_->Wait(0.3);
  EXPECT_EQ(harness_->Shot(docs + "daily-code.png"), "");
}

}  // namespace
}  // namespace e2e_test
