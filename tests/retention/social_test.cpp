// The rating and share pop-ups, the rate-us button, and the social button's rotation over the networks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ad_manager.h"
#include "platform/engine/engine.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "retention/framework_link.h"
#include "retention/rate_page.h"
#include "retention/share_page.h"
#include "retention/social_buttons.h"
#include "scenes/retention_prefabs.h"

namespace retention_test {
namespace {

// Drives the real rate page, share page, rate button and social button inside a test engine, then
// checks what is left in PlayerPrefs, the opened URLs and the rewards recorded by hook. SetUp
// starts each test from reset preferences and a reset, headless Os, with the pages already on the
// canvas. Tests dereference the static page instances without a null check, so the pages must
// exist before SetUp returns. The canvas and hook pointers don't own their objects, which hang
// under the engine's persistent root.
class SocialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::services::Os::Reset();
    tp::services::Os::SetHeadless(true);
    hook = engine.persistentRoot().CreateChild("Callbacks")->AddComponent<RecordingCallbacks>();
    canvas = engine.persistentRoot().CreateChild("Canvas");
    prefabs::AddFrameworkPages(canvas);
    engine.StepFrames(1);
  }
  void TearDown() override {
    tp::services::Os::Reset();
  }
  // No frame is stepped here, so a test sees what the controller shows from activation alone.
  SocialBtnsController* AddSocial() {
    tp::GameObject* o = canvas->AddChild(prefabs::MakeSocialButtons());
    o->SetActive(true);
    return o->GetComponent<SocialBtnsController>();
  }
  // Turns a null button into "none", so the case where every network is used compares as text like
  // the others.
  static std::string Shown(SocialBtnsController* s) {
    tp::GameObject* b = s->ShownButton();
    return b ? b->name() : "none";
  }

  tp::Engine engine;
  tp::GameObject* canvas = nullptr;
  RecordingCallbacks* hook = nullptr;
};

TEST_F(SocialTest, FourOrFiveStarsLeadToTheStoreFewerToAThankYouAndBothCountAsRated) {
  RatePage& rate = *RatePage::instance.get();
  rate.Open();
  rate.Close();
  EXPECT_FALSE(RatePage::IsRated()) << "closing without a choice asks again later";

  rate.Open();
  rate.StarClick(5);
  EXPECT_TRUE(rate.RateBtn->activeSelf());
  EXPECT_FALSE(rate.ThankYouBtn->activeSelf());
  rate.StarClick(3);
  EXPECT_TRUE(rate.ThankYouBtn->activeSelf());
  // Index 4 is the fifth star, lit by StarClick(5) and still lit after StarClick(3).
  EXPECT_TRUE(rate.FillStars[4]->activeSelf()) << "a lower choice leaves the higher stars lit";
  // Moves the choice from the thank-you side back to the store side before RateClick.
  rate.StarClick(4);
  int raised = 0;
  // The event is static and the lambda captures a local by reference, so the listener has to be
  // removed before the test returns.
  const int id = RatePage::RateSuccessCallBack.AddListener([&] { ++raised; });
  rate.RateClick();
  RatePage::RateSuccessCallBack.RemoveListener(id);
  EXPECT_TRUE(RatePage::IsRated());
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(rate.IsOpen());
  EXPECT_EQ(tp::services::Os::OpenedUrls(), (std::vector<std::string>{"market://details?id=org.tilepath.game"}));

  // Clears the rated flag, so that the later true can come only from ThankYouClick.
  tp::PlayerPrefs::SetString("IsRated", "false");
  rate.Open();
  rate.StarClick(2);
  rate.ThankYouClick();
  EXPECT_TRUE(RatePage::IsRated());
  EXPECT_EQ(tp::services::Os::OpenedUrls().size(), 1u) << "the thank-you opens nothing";
}

TEST_F(SocialTest, TheRateButtonTurnsOffWhenRatedAndStaysOff) {
  tp::GameObject* o = canvas->CreateChild("RateButton");
  // Kept inactive until both components are attached, so the handler first becomes active with its
  // Button in place.
  o->SetActive(false);
  auto* button = o->AddComponent<tp::Button>();
  o->AddComponent<RateBtnHandler>();
  o->SetActive(true);
  engine.StepFrames(1);
  EXPECT_TRUE(button->interactable());
  button->onClick.Invoke();
  ASSERT_TRUE(RatePage::instance->IsOpen());
  RatePage::instance->StarClick(1);
  RatePage::instance->ThankYouClick();
  // No frame runs between the click and this check, so the handler has to react to the rating
  // itself.
  EXPECT_FALSE(button->interactable());

  // Created after the rating, so it has to pick up the stored flag; no new rating happens to
  // notify it.
  tp::GameObject* later = canvas->CreateChild("LaterRateButton");
  auto* laterButton = later->AddComponent<tp::Button>();
  later->AddComponent<RateBtnHandler>();
  engine.StepFrames(1);
  EXPECT_FALSE(laterButton->interactable());
}

TEST_F(SocialTest, SharingIsRecordedAndGrantsNothing) {
  SharePage& share = *SharePage::instance.get();
  share.Open();
  share.ShareClick();
  EXPECT_EQ(tp::PlayerPrefs::GetString("IsFBShared"), "true");
  EXPECT_FALSE(share.IsOpen());
  EXPECT_TRUE(hook->granted.empty());
}

TEST_F(SocialTest, TheSocialButtonRotatesOverTheNetworksNotYetVisited) {
  SocialBtnsController* social = AddSocial();
  EXPECT_EQ(Shown(social), "FacebookBtn");
  EXPECT_EQ(tp::PlayerPrefs::GetInt("ScocialBtnType"), 1);
  social->FacebookBtnClick();
  EXPECT_EQ(Shown(social), "YoutubeBtn");
  EXPECT_EQ(tp::PlayerPrefs::GetInt("ScocialBtnType"), 2);
  EXPECT_EQ(tp::PlayerPrefs::GetString("FacebookUsed"), "true");
  EXPECT_EQ(hook->granted, (std::vector<int>{2}));
  EXPECT_EQ(tp::services::Os::OpenedUrls(), (std::vector<std::string>{"https://www.facebook.com/tilepath"}));

  struct Case {
    const char* used;  // networks already visited, by initial
    // Position of the last network shown: Facebook 1, Youtube 2, Twitter 3, Instagram 4.
    int stored;
    const char* shown;
  };
  // The search starts after the stored position, wraps past 4 and skips used networks. With "Y"
  // and 1, Youtube is skipped and Twitter shown; with "I" and 3, Instagram is skipped and the
  // search wraps to Facebook.
  const Case cases[] = {{"Y", 1, "TwitterBtn"}, {"", 4, "FacebookBtn"}, {"F", 4, "YoutubeBtn"},
                        {"FYTI", 0, "none"},    {"FYT", 2, "InstagramBtn"}, {"I", 3, "FacebookBtn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.used) + " " + std::to_string(c.stored));
    const std::string used = c.used;
    tp::PlayerPrefs::SetString("FacebookUsed", used.find('F') != std::string::npos ? "true" : "false");
    tp::PlayerPrefs::SetString("YoutubeUsed", used.find('Y') != std::string::npos ? "true" : "false");
    tp::PlayerPrefs::SetString("TwitterUsed", used.find('T') != std::string::npos ? "true" : "false");
    tp::PlayerPrefs::SetString("InstagramUsed", used.find('I') != std::string::npos ? "true" : "false");
    tp::PlayerPrefs::SetInt("ScocialBtnType", c.stored);
    // Switching off and on makes the controller choose again, so the flags and the position must
    // be stored first.
    social->gameObject()->SetActive(false);
    social->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(social), c.shown);
  }

  // A reward of 0: the page opens and is marked, nothing is granted.
  tp::PlayerPrefs::SetString("TwitterUsed", "false");
  social->TwitterRewardCoins = 0;
  // Still holds the 2 from the Facebook click, which would hide whether this click grants
  // anything.
  hook->granted.clear();
  social->TwitterBtnClick();
  EXPECT_EQ(tp::PlayerPrefs::GetString("TwitterUsed"), "true");
  EXPECT_TRUE(hook->granted.empty());
}

}  // namespace
}  // namespace retention_test
