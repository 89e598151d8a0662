// The world list: progress "u/60" and locks per mode, the entry flight, and the taps on open and locked worlds.
#include "flow/screens/world_controller.h"
#include "puzzle/rules/level.h"
#include "support/scene_index.h"
#include "screens_fixture.h"

using rules::Const;
using flow::Prefs;
namespace screens = support::screens;

namespace screens_test {
namespace {

std::string Card(int world) { return "Canvas/Worlds/World_" + std::to_string(world); }

class WorldListTest : public ScreensTest {
 protected:
  void OpenList(const std::string& mode) {
    Prefs::SetCurrentMode(mode);
    Open(screens::kWorldList);
    harness_->Wait(1);  // the cards have flown in
  }
  // What a card says: its progress text, or "locked" when its padlock shows.
  std::string Shown(int world) {
    return Active(Card(world) + "/Locked") ? "locked" : TextAt(Card(world) + "/Face/Progress");
  }
};

TEST_F(WorldListTest, OpenWorldsShowTheirFrontierAndTheOthersTheirLock) {
  // Star: world 0 finished, world 1 opened with 12 passed. Classic: nothing yet.
  Prefs::SetUnlockedLevel("Star", 0, Const::NUMLEVEL);
  Prefs::UnlockWorld("Star", 1);
  Prefs::SetUnlockedLevel("Star", 1, 12);
  Prefs::SetUnlockedLevel("Star", 2, 5);  // an entry without the world's unlock does not open it
  struct Case {
    std::string mode;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{"Star", {"60/60", "12/60", "locked", "locked"}},
                        Case{"Classic", {"0/60", "locked", "locked", "locked"}}}) {
    OpenList(c.mode);
    for (int w = 0; w < Const::NUMWORLD; ++w) EXPECT_EQ(Shown(w), c.shown[static_cast<size_t>(w)]) << c.mode << w;
  }
  EXPECT_EQ(TextAt(Card(1) + "/Face/Progress"), "") << "a locked card leaves its text as laid out";
}

TEST_F(WorldListTest, CardsFlyInFromTheRightOneAfterAnother) {
  Prefs::SetCurrentMode("Star");
  Open(screens::kWorldList);
  const float offScreen = Find("Canvas")->size().x;
  auto x = [&](int w) { return Find(Card(w))->localPosition().x; };
  // 0.1 s in (one frame of Open is spent before the start): nothing has moved yet, all wait off screen.
  EXPECT_FLOAT_EQ(x(3), offScreen);
  harness_->Wait(0.1);
  EXPECT_LT(x(0), offScreen);
  EXPECT_FLOAT_EQ(x(3), offScreen) << "the last card leaves 0.15 s after the first";
  harness_->Wait(0.5);
  for (int w = 0; w < Const::NUMWORLD; ++w) EXPECT_FLOAT_EQ(x(w), 0) << w;
  EXPECT_FLOAT_EQ(Find(Card(1))->localPosition().y - Find(Card(0))->localPosition().y,
                  Find(Card(2))->localPosition().y - Find(Card(1))->localPosition().y)
      << "each keeps its own height";
}

TEST_F(WorldListTest, AnOpenWorldLeadsToItsGridALockedOneStays) {
  Prefs::UnlockWorld("Classic", 1);
  Prefs::SetCurrentWorld(0);
  OpenList("Classic");
  ASSERT_EQ(Tap(Card(2)), "");
  AfterFade();
  EXPECT_EQ(activeScene(), screens::kWorldList);
  EXPECT_EQ(Prefs::currentWorld(), 0);

  ASSERT_EQ(Tap(Card(1)), "");
  AfterFade();
  EXPECT_EQ(activeScene(), screens::kLevelGrid);
  EXPECT_EQ(Prefs::currentWorld(), 1);
  EXPECT_EQ(TextAt("Canvas/Header/Title"), "World 2");
}

}  // namespace
}  // namespace screens_test
