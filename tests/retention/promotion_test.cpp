// The menu ad, the more-games rotation and the exit pop-up's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ad_manager.h"
#include "platform/engine/engine.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/resources.h"
#include "retention/exit_popup.h"
#include "retention/menu_ad_page.h"
#include "retention/other_game_controller.h"
#include "scenes/retention_prefabs.h"

namespace retention_test {
namespace {

// Runs the promotion pages without a real ad framework or operating system. Each test sets
// pictures, links or delays directly on the fake ad manager, adds a prefab under the shared canvas
// and calls the page's own click or open methods. Results are read from the page's state, from
// PlayerPrefs and from the calls that Os records. The ad manager has to exist before a page is
// added, which is why the setup creates it first.
class PromotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    ads = engine.persistentRoot().CreateChild("AdManager")->AddComponent<FakeAdManager>();
    engine.StepFrames(1);  // the framework's start-up, before the calls to the OS are recorded
    tp::services::Os::Reset();
    tp::services::Os::SetHeadless(true);
    canvas = engine.persistentRoot().CreateChild("Canvas");
  }
  // Os keeps its record in static state, so it is cleared here to stop one test's calls from
  // reaching the next.
  void TearDown() override { tp::services::Os::Reset(); }
  static tp::SpritePtr Picture(const char* name) { return tp::Resources::LoadSprite(name); }
  // Activates a fresh more-games panel; returns the index shown, or -1 when it hid itself.
  int ShowMoreGames() {
    // No frame is stepped before the result is read, so the panel must choose its picture, or hide
    // itself, while it is being added.
    tp::GameObject* o = canvas->AddChild(prefabs::MakeMoreGamesPanel());
    auto* c = o->GetComponent<OtherGameController>();
    return o->activeSelf() ? c->OtherGameIndex : -1;
  }

  tp::Engine engine;
  tp::GameObject* canvas = nullptr;
  FakeAdManager* ads = nullptr;
};

TEST_F(PromotionTest, TheMoreGamesPanelShowsTheNextPictureEachTime) {
  ads->MgImgList = {Picture("ui/promo_sample"), Picture("ui/ruby"), Picture("ui/icon_gift")};
  ads->M_Ad_Configs.MgImgLinkList = {"a", "b", "c"};
  ads->M_Ad_Configs.MgLinkToList = {"https://example.org/0", "https://example.org/1", ""};
  struct Case {
    int stored;
    int shown;
  };
  // With three pictures the step wraps: stored 2 gives 0 and stored 0 gives 1. Values outside the
  // list also end at 0: 5 is past the end, and -1 steps to 0.
  for (const Case& c : {Case{2, 0}, Case{0, 1}, Case{5, 0}, Case{-1, 0}}) {
    tp::PlayerPrefs::SetInt("LastShownMGIndex", c.stored);
    EXPECT_EQ(ShowMoreGames(), c.shown) << c.stored;
    EXPECT_EQ(tp::PlayerPrefs::GetInt("LastShownMGIndex"), c.shown);
  }
  // The tap opens the shown game's link; a picture without a link does nothing.
  tp::PlayerPrefs::SetInt("LastShownMGIndex", 0);
  // Stored 0 makes this panel show index 1, so the tap must open the link ending in /1 and close
  // the panel.
  tp::GameObject* o = canvas->AddChild(prefabs::MakeMoreGamesPanel());
  o->GetComponent<OtherGameController>()->MGBtnClick();
  EXPECT_FALSE(o->activeSelf());
  tp::PlayerPrefs::SetInt("LastShownMGIndex", 1);
  // Stored 1 moves on to index 2, whose link is empty. The panel stays up and the list of opened
  // links still holds just the earlier one.
  tp::GameObject* unlinked = canvas->AddChild(prefabs::MakeMoreGamesPanel());
  unlinked->GetComponent<OtherGameController>()->MGBtnClick();
  EXPECT_TRUE(unlinked->activeSelf());
  EXPECT_EQ(tp::services::Os::OpenedUrls(), (std::vector<std::string>{"https://example.org/1"}));

  // A missing picture hides the panel but the rotation still moves; no pictures leave the index alone.
  ads->MgImgList = {Picture("ui/promo_sample"), nullptr};
  tp::PlayerPrefs::SetInt("LastShownMGIndex", 0);
  // Index 1 is the null picture, so nothing is shown, yet 1 is stored. Otherwise the rotation
  // would stick in front of the gap.
  EXPECT_EQ(ShowMoreGames(), -1);
  EXPECT_EQ(tp::PlayerPrefs::GetInt("LastShownMGIndex"), 1);
  ads->MgImgList.clear();
  EXPECT_EQ(ShowMoreGames(), -1);
  EXPECT_EQ(tp::PlayerPrefs::GetInt("LastShownMGIndex"), 1);
}

TEST_F(PromotionTest, TheMenuAdShowsAfterItsDelayWithALateCloseAndOpensItsLink) {
  canvas->AddChild(prefabs::MakeMenuAdPage());
  engine.StepFrames(1);
  MenuAdPage& page = *MenuAdPage::instance.get();
  ads->menuAdDelay = 1.0f;
  ads->MenuAdTexture = Picture("ui/ruby");
  page.Open();
  // The two steps straddle the one-second delay: 0.9 s is too early, while 1.1 s is just past it,
  // early enough to catch the fade near its beginning.
  engine.StepSeconds(0.9);
  EXPECT_FALSE(page.IsOpen());
  engine.StepSeconds(0.2);
  ASSERT_TRUE(page.IsOpen());
  EXPECT_LT(page.MenuAdImg->opacity(), 0.3f) << "fading in";
  EXPECT_EQ(page.CloseBtn->localScale().x, 0) << "the close button waits";
  engine.StepSeconds(3.0);
  EXPECT_EQ(page.MenuAdImg->opacity(), 1);
  EXPECT_EQ(page.MenuAdImg->sprite(), ads->MenuAdTexture) << "the framework's picture";
  EXPECT_EQ(page.CloseBtn->localScale().x, 1);
  page.MenuAdClick();
  EXPECT_TRUE(page.IsOpen()) << "a picture without a link does nothing";
  EXPECT_TRUE(tp::services::Os::OpenedUrls().empty());
  // The link is set while the page is already open, so the click must read it at that moment and
  // not keep a copy from opening.
  ads->M_Ad_Configs.MenuAdLinkTo = "https://example.org/promoted";
  page.MenuAdClick();
  EXPECT_FALSE(page.IsOpen());
  EXPECT_EQ(tp::services::Os::OpenedUrls(), (std::vector<std::string>{ads->M_Ad_Configs.MenuAdLinkTo}));
}

TEST_F(PromotionTest, TheExitPopUpTogglesAndItsYesButtonLeavesTheGame) {
  canvas->AddChild(prefabs::MakeExitPopUp());
  engine.StepFrames(1);
  ExitPopUp& exit = *ExitPopUp::instance.get();
  exit.Toggle();
  EXPECT_TRUE(exit.isNativeExtiOpened);
  EXPECT_TRUE(exit.PopUp_NoAd->activeSelf());
  EXPECT_FALSE(exit.PopUp_Ad_Portrait->activeSelf()) << "the back key opens only the plain variant";
  exit.NoClick();
  EXPECT_FALSE(exit.PopUp_NoAd->activeSelf());
  exit.Toggle();
  // Two toggles end closed only if NoClick also cleared the flag; had it just hidden the panel,
  // the pair would finish with the flag set.
  exit.Toggle();
  EXPECT_FALSE(exit.isNativeExtiOpened);

  ads->M_Ad_Configs.ExitAdLinkTo = "";
  exit.ExitAdClick();
  EXPECT_TRUE(tp::services::Os::OpenedUrls().empty());
  exit.YesClick();
  // The whole list is compared, so the order matters: the game goes to the background first and
  // quits second.
  EXPECT_EQ(tp::services::Os::RecordedCalls(), (std::vector<std::string>{"SendToBackground", "Quit"}));
}

}  // namespace
}  // namespace retention_test
