// The banner's room on the home screen, through the real game: held from the first frame while a banner is on
// its way, so nothing moves when it arrives; where none comes (no fill, offline) it is given back, but never
// under a finger that is down.
#include "common/app_fixture.h"
#include "flow/screens/home_controller.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/ads_sdk.h"
#include "support/scene_index.h"

using flow::HomeController;
namespace screens = support::screens;

namespace {

class BannerRoomTest : public test_common::AppTest {
 protected:
  BannerRoomTest() : AppTest("banner") {}

  // Steps until the home screen is the active scene (its first frame is drawn by the step that loads it).
  void StepToHome() {
    for (int i = 0; i < 600 && game_->engine().scenes().activeSceneIndex() != screens::kHome; ++i) game_->Step();
    ASSERT_EQ(game_->engine().scenes().activeSceneIndex(), screens::kHome);
  }
  HomeController& home() { return *harness_->Find("Canvas/Home")->GetComponent<HomeController>(); }
  tp::Vec2 SettingsButton() { return app::Harness::CentreOf(*harness_->Find("Canvas/Home/SettingsButton")); }
  static bool BannerShowing() {
    for (const auto& b : tp::services::MobileAds::Banners())
      if (b.loaded && b.visible) return true;
    return false;
  }
  void Finger(tp::InputEvent::Type type) {
    tp::InputEvent e;
    e.type = type;
    e.screen = tp::Camera::main().CanvasToScreen({0, 200});  // the title: nothing to press there
    tp::Input::Feed(e);
  }
};

TEST_F(BannerRoomTest, TheFirstHomeScreenHoldsTheRoomFromItsFirstFrameAndNothingMovesWhenTheBannerArrives) {
  StepToHome();
  ASSERT_FALSE(BannerShowing()) << "the banner is still loading";
  EXPECT_TRUE(home().bannerLifted()) << "room held before the banner came";
  const tp::Vec2 first = SettingsButton();
  bool arrived = false;
  for (int frame = 0; frame < 120; ++frame) {
    game_->Step();
    arrived = arrived || BannerShowing();
    ASSERT_EQ(SettingsButton(), first) << "moved at frame " << frame;
  }
  EXPECT_TRUE(arrived);
  // The lowest buttons sit clear of the strip.
  const tp::GameObject& settings = *harness_->Find("Canvas/Home/SettingsButton");
  const float bottom = settings.WorldMatrix().Apply(settings.RectMin()).y;
  EXPECT_GT(bottom, -tp::Camera::kCanvasHeight / 2 + tp::services::AdOverlay::kBannerHeight);
}

TEST_F(BannerRoomTest, WithoutAFillTheRoomIsGivenBackOnlyOnceTheFingerIsUp) {
  ASSERT_EQ(harness_->RunScript("ads fail banner"), "");
  StepToHome();
  EXPECT_TRUE(home().bannerLifted()) << "until the network answers, a banner may come";
  // The play button slides in while the room may go: it comes to rest at its place on the screen all the same.
  tp::GameObject* play = harness_->Find("Canvas/Home/PlayButton");
  const tp::Vec3 slideStart = play->localPosition();
  Finger(tp::InputEvent::Type::PointerDown);
  harness_->Wait(1.5);  // the load has failed meanwhile
  EXPECT_FALSE(BannerShowing());
  EXPECT_TRUE(home().bannerLifted()) << "nothing moves under the finger";
  const tp::Vec2 held = SettingsButton();
  Finger(tp::InputEvent::Type::PointerUp);
  game_->Step();
  EXPECT_FALSE(home().bannerLifted()) << "given back once the finger is up";
  EXPECT_LT(SettingsButton().y, held.y);
  harness_->Wait(1.0);
  EXPECT_FALSE(home().bannerLifted());
  EXPECT_FLOAT_EQ(play->localPosition().x, slideStart.x + HomeController::kSlide);
  EXPECT_FLOAT_EQ(play->localPosition().y, slideStart.y);
}

TEST_F(BannerRoomTest, WithoutAFillAndNoFingerTheRoomGoesAndEverythingRestsAtItsPlace) {
  ASSERT_EQ(harness_->RunScript("ads fail banner"), "");
  StepToHome();
  tp::GameObject* play = harness_->Find("Canvas/Home/PlayButton");
  const tp::Vec3 slideStart = play->localPosition();
  harness_->Wait(3.0);  // the room goes as the play button ends its slide
  EXPECT_FALSE(home().bannerLifted());
  EXPECT_FLOAT_EQ(play->localPosition().x, slideStart.x + HomeController::kSlide);
  EXPECT_FLOAT_EQ(play->localPosition().y, slideStart.y);
}

TEST_F(BannerRoomTest, OfflineNoRoomIsHeldAndNothingMoves) {
  ASSERT_EQ(harness_->RunScript("network off"), "");
  StepToHome();
  EXPECT_FALSE(home().bannerLifted());
  const tp::Vec2 first = SettingsButton();
  harness_->Wait(2.0);
  EXPECT_EQ(SettingsButton(), first);
  EXPECT_FALSE(BannerShowing());
}

}  // namespace
