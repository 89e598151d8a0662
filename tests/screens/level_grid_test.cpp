// The level grid: each square's state against the frontier, its star row, the first scroll, the mouse wheel, and
// the taps.
#include <filesystem>
#include <map>

#include "flow/screens/level_button.h"
#include "platform/engine/camera.h"
#include "platform/ui/button.h"
#include "platform/engine/log.h"
#include "platform/ui/resources.h"
#include "platform/ui/scroll_rect.h"
#include "puzzle/level_lookup.h"
#include "puzzle/rules/level.h"
#include "support/scene_index.h"
#include "screens_fixture.h"

using rules::Const;
using flow::LevelButton;
using flow::Prefs;
namespace screens = support::screens;

namespace screens_test {
namespace {

// Ends in a slash so that a square's name can be appended. To find the content object itself, the
// users below cut that last character off.
const std::string kContent = "Canvas/Levels/Scroll/Viewport/Content/";
std::string Square(int level) { return kContent + "Level_" + std::to_string(level); }

class LevelGridTest : public ScreensTest {
 protected:
  // World 1 of Star mode with frontier `u` and the given stars per level.
  void OpenGrid(int u, const std::map<int, int>& stars = {}) {
    // The mode has to be set first: SetNumStar takes only world and level and files the stars
    // under the current mode. Everything is stored before Open, so the grid is built from it. A
    // later call in the same test replaces the frontier but leaves stars stored earlier in place.
    Prefs::SetCurrentMode("Star");
    Prefs::SetCurrentWorld(1);
    Prefs::UnlockWorld("Star", 1);
    Prefs::SetUnlockedLevel("Star", 1, u);
    for (auto [level, n] : stars) Prefs::SetNumStar(1, level, n);
    Open(screens::kLevelGrid);
  }

  // What a player can see of one square, gathered so that a whole state is compared at once by the
  // defaulted operator==. The flags tell whether the square takes taps and which of its four parts
  // are active.
  struct Look {
    std::string sprite;
    bool usable, number, starsBack, stars, lock;
    bool operator==(const Look&) const = default;
  };
  Look LookOf(int level) {
    tp::GameObject* o = Find(Square(level));
    // A square that does not exist gives a look no case expects, so the comparison fails with the
    // level's number instead of the test crashing on a null pointer.
    if (!o) return {"<missing>", false, false, false, false, false};
    const std::string& sprite = o->GetComponent<tp::Image>()->sprite()->name();
    return {sprite, o->GetComponent<tp::Button>()->interactable(), Active(Square(level) + "/Number"),
            Active(Square(level) + "/StarsBack"), Active(Square(level) + "/Stars"), Active(Square(level) + "/Lock")};
  }
  // Which of star1..3 are shown, as "110" (shown or not, whatever their row shows).
  std::string StarFlags(int level) {
    // Uses activeSelf and not the state of the parents, so the flags can be read even when the
    // Stars row is hidden, as on a current or locked square.
    std::string flags;
    for (int i = 1; i <= 3; ++i)
      flags += Find(Square(level) + "/Stars/Star" + std::to_string(i))->activeSelf() ? '1' : '0';
    return flags;
  }
  // The square's centre lies inside the scroll window.
  bool InView(int level) {
    tp::GameObject* view = Find("Canvas/Levels/Scroll/Viewport");
    // The viewport's position is its top edge, so the bottom is found by subtracting the height.
    // Only the square's centre is tested, which means a square cut by less than half still counts
    // as in view.
    const float top = view->position().y, bottom = top - view->size().y;
    const float y = harness_->CentreOf(*Find(Square(level))).y;
    return y < top && y > bottom;
  }
  float ContentY() { return Find(kContent.substr(0, kContent.size() - 1))->localPosition().y; }
};

// The frontier u is the number of levels passed: below u is passed, u itself is current, above it
// is locked. With u = 7, levels 0 to 6 are passed, 7 is current and 8 to 59 are locked. With u =
// 60, one past the last level, no square is current or locked.
TEST_F(LevelGridTest, TheFrontierSplitsPassedCurrentAndLocked) {
  const Look passed{"ui/level_passed", true, true, true, true, false};
  const Look current{"ui/level_current", true, true, true, false, false};
  const Look locked{"ui/level_locked", false, false, false, false, true};
  struct Case {
    int u;
    std::map<int, Look> expected;
  };
  for (const Case& c : {Case{0, {{0, current}, {1, locked}, {59, locked}}},
                        Case{7, {{0, passed}, {6, passed}, {7, current}, {8, locked}, {59, locked}}},
                        Case{60, {{0, passed}, {30, passed}, {59, passed}}}}) {
    OpenGrid(c.u);
    for (const auto& [level, look] : c.expected) {
      EXPECT_EQ(LookOf(level), look) << "u=" << c.u << " level " << level;
      EXPECT_EQ(TextAt(Square(level) + "/Number"), std::to_string(level + 1));
    }
    // Levels count from 0 inside the button, while the printed number is one higher. Both are
    // checked, since the tap starts the button's level and not the number shown.
    for (int level = 0; level < Const::NUMLEVEL; ++level)
      EXPECT_EQ(Find(Square(level))->GetComponent<LevelButton>()->level, level);
  }
}

TEST_F(LevelGridTest, PassedLevelsShowTheirStarsAndSkippedOnesOnlyTheRow) {
  OpenGrid(6, {{0, 3}, {1, 2}, {2, 1}, {4, 3}});  // level 3 was skipped, level 5 never stored
  EXPECT_EQ(StarFlags(0), "111");
  EXPECT_EQ(StarFlags(1), "110");
  EXPECT_EQ(StarFlags(2), "100");
  EXPECT_EQ(StarFlags(3), "000");
  EXPECT_TRUE(Active(Square(3) + "/StarsBack")) << "the empty star row still shows";
  EXPECT_EQ(StarFlags(5), "000");
  // Stars belong to the current mode: Classic's entry for the same level does not show here.
  Prefs::SetCurrentMode("Classic");
  // This writes three stars under Classic for world 1, level 7. Back in Star mode the same square
  // must show none, and the grid is opened again because the stars are read while it is built.
  Prefs::SetNumStar(1, 7, 3);
  Prefs::SetCurrentMode("Star");
  Open(screens::kLevelGrid);
  EXPECT_EQ(StarFlags(7), "000");
}

TEST_F(LevelGridTest, OpensScrolledToTheFrontier) {
  struct Case {
    int u;
    bool atTop;
  };
  // Frontiers 0 and 12 fit in the window without scrolling, so the grid must stay at the top; 33
  // and 60 do not.
  for (Case c : {Case{0, true}, Case{12, true}, Case{33, false}, Case{60, false}}) {
    OpenGrid(c.u);
    // Frontier 60 has no square of its own, so the last level, 59, is the one that has to be in
    // view.
    const int frontier = std::min(c.u, Const::NUMLEVEL - 1);
    EXPECT_TRUE(InView(frontier)) << "u=" << c.u;
    if (c.atTop) {
      EXPECT_FLOAT_EQ(ContentY(), 0) << "u=" << c.u;
    }
  }
  // All passed: the grid ends exactly at the window's bottom edge, with the last row in view.
  tp::GameObject* content = Find("Canvas/Levels/Scroll/Viewport/Content");
  tp::GameObject* view = Find("Canvas/Levels/Scroll/Viewport");
  // The furthest scroll is the content's height less the window's. Any more would leave an empty
  // strip below the last row.
  EXPECT_FLOAT_EQ(ContentY(), content->size().y - view->size().y);
  EXPECT_TRUE(InView(55));
}

TEST_F(LevelGridTest, TheMouseWheelScrollsTheGridWithinItsEnds) {
  OpenGrid(0);
  // The wheel is used only once the fade is over and the screen is at rest.
  AfterFade();
  ASSERT_FLOAT_EQ(ContentY(), 0);
  const tp::Vec2 overSquare = harness_->CentreOf(*Find(Square(1)));
  harness_->Wheel(overSquare, -2);  // towards the player: the later levels come up
  EXPECT_FLOAT_EQ(ContentY(), 2 * tp::ScrollRect::kWheelStep);
  EXPECT_FALSE(InView(0));
  harness_->Wheel(overSquare, 1);
  EXPECT_FLOAT_EQ(ContentY(), tp::ScrollRect::kWheelStep);
  // Thirty more notches go far past the end, so this checks the limit and not the step size.
  for (int i = 0; i < 30; ++i) harness_->Wheel(overSquare, -1);
  tp::GameObject* content = Find(kContent.substr(0, kContent.size() - 1));
  tp::GameObject* view = Find("Canvas/Levels/Scroll/Viewport");
  EXPECT_FLOAT_EQ(ContentY(), content->size().y - view->size().y) << "the last row, and no further";
  EXPECT_TRUE(InView(59));
  // At most 31 notches were taken downwards (2 - 1 + 30), so 40 the other way are enough to run
  // into the top, where the content must stop at 0.
  EXPECT_EQ(harness_->RunScript("wheel 0 -300 40"), "");
  EXPECT_FLOAT_EQ(ContentY(), 0) << "back at the top";
}

TEST_F(LevelGridTest, APassedOrCurrentSquareStartsItsLevelAndALockedOneDoesNothing) {
  OpenGrid(4);
  // Level 0 is made current so that a start of the locked level 9 would show in currentLevel as
  // well as in the scene.
  Prefs::SetCurrentLevel(0);
  ASSERT_EQ(Tap(Square(9)), "");
  AfterFade();
  EXPECT_EQ(activeScene(), screens::kLevelGrid);
  EXPECT_EQ(Prefs::currentLevel(), 0);

  // Level 2 is passed and level 4 is the frontier itself. The grid is opened again for each,
  // because the tap before it left for the game.
  for (int level : {2, 4}) {
    OpenGrid(4);
    ASSERT_EQ(Tap(Square(level)), "");
    AfterFade();
    EXPECT_EQ(activeScene(), screens::kGame);
    EXPECT_EQ(Prefs::currentLevel(), level);
    EXPECT_EQ(Prefs::currentWorld(), 1);
  }
}

TEST_F(LevelGridTest, ALevelThatCannotBeFoundOpensTheWorldListWithOneLine) {
  // The grid is opened with the full assets, and the files are swapped only afterwards. Level 3
  // lies below the frontier 6, so its square is usable and the failure can only come from the
  // lookup at the tap.
  OpenGrid(6);
  Prefs::SetCurrentLevel(0);
  // The same assets, but Star world 1 lacks its level 3.
  const std::filesystem::path built = TILEPATH_ASSETS_DIR;
  const std::filesystem::path assets = dir_ / "assets";
  // Real directories are made down to World_1, so that one file can be left out of it. This levels
  // folder holds nothing but Star world 1, which is all the test plays.
  std::filesystem::create_directories(assets / "levels/Star/World_1");
  for (const auto& entry : std::filesystem::directory_iterator(built))
    if (entry.path().filename() != "levels") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
  for (const auto& entry : std::filesystem::directory_iterator(built / "levels/Star/World_1"))
    if (entry.path().filename() != "Level_3.json")
      std::filesystem::create_symlink(entry.path(), assets / "levels/Star/World_1" / entry.path().filename());
  tp::Resources::SetAssetsDir(assets.string());
  // Levels found earlier may still be cached from the full assets, and a cached level 3 would hide
  // the missing file.
  puzzle::ClearLevelCache();

  {
    tp::LogCapture log;
    ASSERT_EQ(Tap(Square(3)), "");
    // One error line besides the ad framework's trace (its lines start with dashes).
    size_t errors = 0;
    // The rfind call with position 0 looks only at the start of the text, so it is 0 exactly when
    // the line begins with a dash. Those lines are skipped, and one error must be left.
    for (const tp::LogLine& line : log.Lines())
      if (line.level == tp::LogLevel::Error && line.text.rfind('-', 0) != 0) ++errors;
    EXPECT_EQ(errors, 1u);
    EXPECT_TRUE(log.Contains("Star/World_1/Level_3.json: missing"));
  }
  AfterFade();
  EXPECT_EQ(activeScene(), screens::kWorldList);
  EXPECT_EQ(Prefs::currentLevel(), 0) << "the missing level never becomes current";

  OpenGrid(6);
  ASSERT_EQ(Tap(Square(2)), "");
  AfterFade();
  EXPECT_EQ(activeScene(), screens::kGame) << "its neighbours still play";
  // The asset folder and the level cache are shared by the process, so both are put back;
  // otherwise later tests would read from this reduced copy.
  tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
  puzzle::ClearLevelCache();
}

}  // namespace
}  // namespace screens_test
