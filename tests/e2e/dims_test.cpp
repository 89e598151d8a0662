// Dims under cards, through the real game: the home screen's settings panel dims every button of the screen,
// the corner buttons too, edge to edge while the screen is drawn smaller above the banner, and takes every tap
// there; the dialogs' and pop-ups' dims reach the window's edges however wide it is.
#include <SDL.h>

#include <vector>

#include "common/app_fixture.h"
#include "flow/currency/currency_controller.h"
#include "platform/engine/camera.h"
#include "platform/services/ads_sdk.h"
#include "platform/services/os.h"

namespace {

class DimsTest : public test_common::AppTest {
 protected:
  DimsTest() : AppTest("dims") {}
  // The frame as drawn now, at a window pixel.
  Uint32 Pixel(int x, int y) {
    const tp::Result<std::vector<Uint32>> p = game_->renderer().ReadPixels({x, y, 1, 1});
    EXPECT_TRUE(p.ok()) << p.error();
    return p.ok() ? p->front() & 0xFFFFFF : 0;
  }
  static int Brightness(Uint32 p) { return static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)); }
  bool SettingsOpen() { return harness_->Find("Canvas/Home/Settings")->activeSelf(); }
  static bool BannerShowing() {
    for (const auto& b : tp::services::MobileAds::Banners())
      if (b.loaded && b.visible) return true;
    return false;
  }
};

TEST_F(DimsTest, TheSettingsPanelDimsAndTakesTheCornerButtonsAndTheEdgesAboveTheBanner) {
  ASSERT_EQ(harness_->RunScript("wait-until-active Canvas/Home/PlayButton 3\nwait 1.5"), "");
  ASSERT_TRUE(BannerShowing()) << "the screen is drawn smaller above the banner";
  const int w = game_->renderer().outputWidth(), h = game_->renderer().outputHeight();
  const tp::Vec2 social = app::Harness::CentreOf(*harness_->Find("Canvas/Home/SocialBtns/FacebookBtn"));
  const tp::Vec2 socialPixel = tp::Camera::main().CanvasToScreen(social);
  const int edgeBefore = Brightness(Pixel(1, h / 2)), socialBefore =
      Brightness(Pixel(static_cast<int>(socialPixel.x), static_cast<int>(socialPixel.y)));

  ASSERT_EQ(harness_->Tap("Canvas/Home/SettingsButton"), "");
  harness_->Wait(0.6);
  ASSERT_TRUE(SettingsOpen());
  EXPECT_LT(Brightness(Pixel(1, h / 2)), edgeBefore * 2 / 3) << "the left edge is dimmed";
  EXPECT_LT(Brightness(Pixel(w - 2, h / 2)), edgeBefore * 2 / 3) << "the right edge is dimmed";
  EXPECT_LT(Brightness(Pixel(static_cast<int>(socialPixel.x), static_cast<int>(socialPixel.y))), socialBefore * 2 / 3)
      << "the social button is under the dim";

  // A tap on the social button lands on the dim: the panel closes, no page opens, nothing is paid.
  const int balance = CurrencyController::GetBalance();
  harness_->TapPoint(social);
  harness_->Wait(2.5);
  EXPECT_FALSE(SettingsOpen());
  EXPECT_TRUE(tp::services::Os::OpenedUrls().empty());
  EXPECT_EQ(CurrencyController::GetBalance(), balance);

  // So does a tap at the very edge of the window, beside the smaller screen.
  ASSERT_EQ(harness_->Tap("Canvas/Home/SettingsButton"), "");
  harness_->Wait(0.6);
  ASSERT_TRUE(SettingsOpen());
  harness_->TapPoint(tp::Camera::main().ScreenToCanvas({1, static_cast<float>(h) / 2}));
  harness_->Wait(0.3);
  EXPECT_FALSE(SettingsOpen());
}

class WideWindowDimsTest : public DimsTest {
 protected:
  void BeforeStart(app::Options& o) override {
    o.windowWidth = 900;  // far wider than the portrait canvas: black bars at both sides
    o.windowHeight = 960;
  }
};

TEST_F(WideWindowDimsTest, ADialogsDimReachesBothEdgesOfAWideWindow) {
  ASSERT_EQ(harness_->RunScript("wait-until-active Canvas/Home/PlayButton 3\nwait 0.5\n"
                                "tap Canvas/Home/PlayButton\nwait 1.0\ntap Canvas/Game/PauseButton\nwait 0.5"),
            "");
  tp::GameObject* overlay = harness_->Find("Canvas/DialogOverlay");
  ASSERT_NE(overlay, nullptr);
  // The dim's rect covers the window from edge to edge, bars included.
  const tp::Affine m = overlay->WorldMatrix();
  const tp::Vec2 lo = m.Apply(overlay->RectMin()), hi = m.Apply(overlay->RectMin() + overlay->size());
  const tp::Vec2 left = tp::Camera::main().ScreenToCanvas({0, 0});
  const tp::Vec2 right = tp::Camera::main().ScreenToCanvas({900, 960});
  EXPECT_LE(lo.x, left.x + 0.5f);
  EXPECT_GE(hi.x, right.x - 0.5f);
  EXPECT_LE(lo.y, right.y + 0.5f);
  EXPECT_GE(hi.y, left.y - 0.5f);
  EXPECT_LT(left.x, -tp::Camera::kCanvasWidth / 2) << "the window is wider than the canvas";
}

}  // namespace
