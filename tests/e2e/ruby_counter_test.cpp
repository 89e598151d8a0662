// The ruby counter, through the real game: on the home and game screens it shows the balance and follows every
// change; the follow reward arrives with a toast that says so, once.
#include "ads/toast_handler.h"
#include "common/app_fixture.h"
#include "flow/currency/currency_controller.h"

using ads::ToastHandler;
using flow::CurrencyController;

namespace {

class RubyCounterTest : public test_common::AppTest {
 protected:
  RubyCounterTest() : AppTest("rubies") {}
};

TEST_F(RubyCounterTest, HomeShowsTheBalanceAndAFollowRewardArrivesInItWithOneToast) {
  ASSERT_EQ(harness_->RunScript("wait-until-active Canvas/Home/PlayButton 3\nwait 0.5\n"
                                "expect-text Canvas/Home/Rubies/Balance 10\n"
                                "tap Canvas/Home/SocialBtns/FacebookBtn\nwait 1.5\n"
                                "expect-text Canvas/Home/Rubies/Balance 10\nwait 0.6\n"
                                "expect-text Canvas/Home/Rubies/Balance 12\n"
                                "expect-text AdManager/Canvas/FrameworkToast/Message 2 rubies added successfully"),
            "");
  ASSERT_TRUE(ToastHandler::Instance);
  // Said once: the toast goes and nothing more is paid.
  harness_->Wait(3);
  EXPECT_FALSE(ToastHandler::Instance->IsShowing());
  EXPECT_EQ(CurrencyController::GetBalance(), 12);
}

TEST_F(RubyCounterTest, TheGameScreenShowsTheBalanceAndASkipTakesItsPriceOffAtOnce) {
  ASSERT_EQ(harness_->RunScript("wait-until-active Canvas/Home/PlayButton 3\nwait 0.5\n"
                                "tap Canvas/Home/PlayButton\nwait 1.0\n"
                                "expect-text Canvas/Game/Header/Rubies/Balance 10\n"
                                "tap Canvas/Game/SkipButton\nwait 0.5\n"
                                "tap Canvas/Dialogs/SkipLevelDialog/Card/SkipButton\nwait 0.1\n"
                                "expect-text Canvas/Game/Header/Rubies/Balance 5"),
            "");
  CurrencyController::CreditBalance(3);  // any credit: the comeback bonus, a claim
  EXPECT_EQ(harness_->ExpectText("Canvas/Game/Header/Rubies/Balance", "8"), "");
}

}  // namespace
