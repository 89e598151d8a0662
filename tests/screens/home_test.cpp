// The home screen: the play button resumes the continue point, the mode buttons choose a mode, the settings
// panel opens with the stored switches and closes on the back key, and the back key leaves each screen through
// its own jump.
#include <filesystem>

#include "flow/c_player_prefs.h"
#include "flow/music.h"
#include "flow/screens/home_controller.h"
#include "flow/sound.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/ui/toggle.h"
#include "support/scene_index.h"
#include "screens_fixture.h"

using flow::CPlayerPrefs;
using flow::HomeController;
using flow::Music;
using flow::Prefs;
using flow::Sound;
namespace screens = support::screens;

namespace screens_test {
namespace {

// Adds two short readings to the screen fixture. Current joins mode, world and level into one
// string, such as "Classic 2 17", so a single comparison covers the whole current point.
class HomeTest : public ScreensTest {
 protected:
  std::string PlayIcon() {
    return Find("Canvas/Home/PlayButton/Icon")->GetComponent<tp::Image>()->sprite()->name();
  }
  std::string Current() {
    return Prefs::currentMode() + " " + std::to_string(Prefs::currentWorld()) + " " +
           std::to_string(Prefs::currentLevel());
  }
};

TEST_F(HomeTest, PlayResumesTheContinuePoint) {
  struct Case {
    const char* setUp;  // empty: a fresh install
    std::string icon, current;
  };
  // The fresh install has to come first: the second case stores a continue point, and nothing
  // clears it between the rounds.
  for (const Case& c : {Case{"", "ui/icon_star_mode", "Star 0 0"}, Case{"Classic", "ui/icon_classic", "Classic 2 17"}}) {
    if (*c.setUp) {
      Prefs::SetContinuePlayMode(c.setUp);
      Prefs::SetContinuePlayWorld(2);
      Prefs::SetContinuePlayLevel(17);
    }
    // The current point is set to Star 3 40, which neither case expects. If the play button kept
    // the current point instead of taking the continue point, the comparison after the tap would
    // show it.
    Prefs::SetCurrentMode("Star");
    Prefs::SetCurrentWorld(3);
    Prefs::SetCurrentLevel(40);
    Open(screens::kHome);
    EXPECT_EQ(PlayIcon(), c.icon);
    ASSERT_EQ(Tap("Canvas/Home/PlayButton"), "");
    // Checked before the fade is waited for: the current point must already be set by the tap,
    // since the game scene is opened for it.
    EXPECT_EQ(Current(), c.current);
    AfterFade();
    EXPECT_EQ(activeScene(), screens::kGame);
  }
}

// Worlds and levels count from 0, so the last ones are 3 and 59, and world 4 is one past the end.
// Play has to step back to "Classic 3 59" instead of looking for a world that does not exist.
TEST_F(HomeTest, PlayAfterTheLastWorldOpensItsLastLevel) {
  Prefs::SetContinuePlayMode("Classic");
  Prefs::SetContinuePlayWorld(4);  // where finishing the last level of the last world leaves it
  Prefs::SetContinuePlayLevel(0);
  Prefs::SetCurrentWorld(1);
  Open(screens::kHome);
  ASSERT_EQ(Tap("Canvas/Home/PlayButton"), "");
  AfterFade();
  EXPECT_EQ(activeScene(), screens::kGame);
  EXPECT_EQ(Current(), "Classic 3 59");
}

// The game's assets with one level file missing: Classic, world 2, level 8.
class HomeMissingLevelTest : public HomeTest {
 protected:
  // Builds an asset folder out of links, so the real assets stay untouched. It has to happen
  // before the game starts, because the folder is passed in through the options. World_1 of
  // Classic is a real directory, since single files can only be left out of a folder that is not
  // itself a link.
  void BeforeStart(app::Options& o) override {
    HomeTest::BeforeStart(o);
    namespace fs = std::filesystem;
    const fs::path from = TILEPATH_ASSETS_DIR, to = dir_ / "assets";
    fs::create_directories(to / "levels" / "Classic" / "World_1");
    for (const char* folder : {"config", "fonts", "sounds", "sprites"})
      fs::create_directory_symlink(from / folder, to / folder);
    fs::create_directory_symlink(from / "levels" / "Star", to / "levels" / "Star");
    // World 1 is absent from this list because its folder was created above; linking it as a whole
    // would clash with that folder and bring the left-out level back.
    for (int w : {0, 2, 3}) {
      const std::string world = "World_" + std::to_string(w);
      fs::create_directory_symlink(from / "levels" / "Classic" / world, to / "levels" / "Classic" / world);
    }
    // Links each file but one. File numbers count from 0, so Level_7.json is the eighth level, the
    // same one the test sets as its continue point.
    for (const auto& level : fs::directory_iterator(from / "levels" / "Classic" / "World_1"))
      if (level.path().filename() != "Level_7.json")
        fs::create_symlink(level.path(), to / "levels" / "Classic" / "World_1" / level.path().filename());
    o.assetsDir = to.string();
  }
};

TEST_F(HomeMissingLevelTest, PlayNeverStartsALevelTheLookupCannotFindAndOpensTheWorldList) {
  Prefs::SetContinuePlayMode("Classic");
  Prefs::SetContinuePlayWorld(1);
  Prefs::SetContinuePlayLevel(7);
  // Current world 0 and level 3 differ from the continue point 1 and 7, so the later check can
  // tell an untouched current point from one overwritten before the lookup failed.
  Prefs::SetCurrentWorld(0);
  Prefs::SetCurrentLevel(3);
  Open(screens::kHome);
  // The capture starts after the home screen is open, so the line naming the level has to come
  // from the tap and not from loading the screen.
  tp::LogCapture log;
  ASSERT_EQ(Tap("Canvas/Home/PlayButton"), "");
  EXPECT_TRUE(log.Contains("Classic/World_1/Level_7")) << "the lookup says which level is missing";
  AfterFade();
  EXPECT_EQ(activeScene(), screens::kWorldList);
  EXPECT_EQ(Current(), "Classic 0 3") << "the missing level is not made current";
  EXPECT_EQ(TextAt("Canvas/Header/Title"), "Classic mode");
}

TEST_F(HomeTest, ModeButtonsChooseTheModeOfTheWorldList) {
  // Classic comes a second time so that it is also chosen when Star is the stored mode; in the
  // first round a button that did nothing could pass if Classic were already current.
  for (auto [button, mode] : {std::pair{"ClassicButton", "Classic"}, std::pair{"StarButton", "Star"},
                              std::pair{"ClassicButton", "Classic"}}) {
    Open(screens::kHome);
    ASSERT_EQ(Tap(std::string("Canvas/Home/") + button), "");
    EXPECT_EQ(Prefs::currentMode(), mode);
    AfterFade();
    EXPECT_EQ(activeScene(), screens::kWorldList);
    EXPECT_EQ(TextAt("Canvas/Header/Title"), std::string(mode) + " mode");
  }
}

TEST_F(HomeTest, SettingsPanelShowsAndStoresTheSwitches) {
  // Only the sound switch is stored, as off. The music switch has no entry and must show its
  // default, on, so the panel is checked with and without a stored value.
  CPlayerPrefs::SetBool(Sound::kEnabledKey, false);
  Open(screens::kHome);
  EXPECT_FALSE(Active("Canvas/Home/Settings"));
  ASSERT_EQ(Tap("Canvas/Home/SettingsButton"), "");
  // The card slides in when the panel opens. The wait lets it come to rest before its switches are
  // read and tapped.
  harness_->Wait(0.5);
  ASSERT_TRUE(Active("Canvas/Home/Settings"));
  auto isOn = [&](const char* name) {
    return Find(std::string("Canvas/Home/Settings/Card/") + name)->GetComponent<tp::Toggle>()->isOn();
  };
  EXPECT_TRUE(isOn("MusicSwitch"));
  EXPECT_FALSE(isOn("SoundSwitch"));

  ASSERT_EQ(Tap("Canvas/Home/Settings/Card/MusicSwitch"), "");
  ASSERT_EQ(Tap("Canvas/Home/Settings/Card/SoundSwitch"), "");
  // The fallback given to GetBool is the opposite of the expected value, so a switch that stored
  // nothing fails here instead of passing by its default.
  EXPECT_FALSE(CPlayerPrefs::GetBool(Music::kEnabledKey, true));
  EXPECT_TRUE(CPlayerPrefs::GetBool(Sound::kEnabledKey, false));
  // The two switches act differently on their players: music off stops the playback, while sound
  // on lifts the mute of its source.
  EXPECT_FALSE(Music::instance->audioSource->isPlaying());
  EXPECT_FALSE(Sound::instance->audioSource->mute());

  ASSERT_EQ(Tap("Canvas/Home/Settings/Card/DoneButton"), "");
  EXPECT_FALSE(Active("Canvas/Home/Settings"));
  ASSERT_EQ(Tap("Canvas/Home/SettingsButton"), "");
  harness_->Wait(0.5);
  EXPECT_FALSE(isOn("MusicSwitch")) << "the panel shows what was stored";
  EXPECT_EQ(Find("Canvas/Home/Settings/Card")->localPosition().y, 40) << "the card has slid into its place";
}

TEST_F(HomeTest, BackClosesTheSettingsPanelAsItClosesADialog) {
  Open(screens::kHome);
  ASSERT_EQ(Tap("Canvas/Home/SettingsButton"), "");
  harness_->Wait(0.5);
  ASSERT_TRUE(Active("Canvas/Home/Settings"));
  // The press is fed by hand instead of through Key, so that the test can stop after the very
  // frame that handled it. TookBackKeyThisFrame tells about that frame alone and has to be asked
  // before the next step.
  tp::InputEvent press;
  press.type = tp::InputEvent::Type::KeyDown;
  press.key = tp::Key::Back;
  tp::Input::Feed(press);
  game_->Step();
  EXPECT_FALSE(Active("Canvas/Home/Settings"));
  EXPECT_TRUE(Find("Canvas/Home")->GetComponent<HomeController>()->TookBackKeyThisFrame())
      << "so nothing else on home answers the same press";
  // The key is released before the second press, so that Key sends a new press and not the
  // continuation of a held one.
  press.type = tp::InputEvent::Type::KeyUp;
  tp::Input::Feed(press);
  game_->Step();
  EXPECT_EQ(activeScene(), screens::kHome) << "and stays on the home screen";
  ASSERT_EQ(Key("back"), "");
  EXPECT_FALSE(Active("Canvas/Home/Settings")) << "a second press does not open it again";
}

TEST_F(HomeTest, BackLeavesEachScreenThroughItsOwnJump) {
  struct Case {
    int screen, after;
  };
  // Home is its own target because there is no screen behind it within the game's own jumps. The
  // other two go up one level each: grid to world list, world list to home.
  for (Case c : {Case{screens::kHome, screens::kHome}, Case{screens::kWorldList, screens::kHome},
                 Case{screens::kLevelGrid, screens::kWorldList}}) {
    Open(c.screen);
    ASSERT_EQ(Key("back"), "");
    AfterFade();
    EXPECT_EQ(activeScene(), c.after) << "back on screen " << c.screen;
  }
  // The button in the header must lead to the same place as the back key.
  Open(screens::kLevelGrid);
  ASSERT_EQ(Tap("Canvas/Header/BackButton"), "");
  AfterFade();
  EXPECT_EQ(activeScene(), screens::kWorldList);
}

}  // namespace
}  // namespace screens_test
