// The daily gift and offline earnings pages: amounts, doubling, paying once, the timestamps they move, and the
// home screen's choice of which one to offer.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fake_ad_manager.h"
#include "platform/engine/engine.h"
#include "platform/store/player_prefs.h"
#include "retention/daily_gift_page.h"
#include "retention/date_controller.h"
#include "retention/framework_link.h"
#include "retention/offline_earnings_page.h"
#include "retention/reward_clock.h"
#include "retention/reward_offer.h"
#include "retention/time_away.h"
#include "scenes/retention_prefabs.h"

namespace retention_test {
namespace {

using retention::kTicksPerHour;
using retention::RewardClock;

// Tests the two home reward pages and the check that picks between them, against a clock that
// moves only when a test adds ticks to now. RewardClock reads that value through a callback, with
// the time zone offset held at zero. The daily gift counts from a stored timestamp, while offline
// earnings count only the time between TimeAway::Leave and TimeAway::Arrive, so a test must move
// now between those calls to earn hours. Claims end in hook->granted and a toast; videos wait in
// ads until FinishVideo.
constexpr std::int64_t kStart = retention::kUnixEpochTicks + std::int64_t{1'798'041'600} * retention::kTicksPerSecond;

class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    RewardClock::Reset();
    // The callback captures the fixture, so TearDown has to reset the clock before this object is
    // gone. It is installed before the pages are built, so that timestamps they write come from
    // the test's time.
    RewardClock::SetNowSource([this] { return now; });
    RewardClock::SetOffsetSource([](std::int64_t) { return std::int64_t{0}; });
    ads = engine.persistentRoot().CreateChild("AdManager")->AddComponent<FakeAdManager>();
    hook = engine.persistentRoot().CreateChild("Callbacks")->AddComponent<RecordingCallbacks>();
    canvas = engine.persistentRoot().CreateChild("Canvas");
    prefabs::AddHomeRewardPages(canvas);
    engine.StepFrames(1);
  }
  void TearDown() override {
    RewardClock::Reset();
  }

  // These accessors dereference the pages' static instances, so they are valid only once SetUp has
  // built the pages.
  DailyGiftPage& daily() { return *DailyGiftPage::Instance.get(); }
  OfflineEarningsPage& offline() { return *OfflineEarningsPage::Instance.get(); }
  DateController& clock() { return *DateController::Instance.get(); }

  tp::Engine engine;
  std::int64_t now = kStart;
  FakeAdManager* ads = nullptr;
  tp::GameObject* canvas = nullptr;
  RecordingCallbacks* hook = nullptr;
};

TEST_F(PagesTest, OfflineEarningsPayWholeHoursUpToFiveAndDoubleAfterTheCap) {
  struct Case {
    double hours;
    int shown, plain, video;
  };
  // Only whole hours count, at 200 each: 3.99 hours show 3 * 200 = 600 and pay 1200 with a video.
  // Thirty hours are cut to five, and doubling comes after the cut, giving 2000. Negative time
  // earns nothing. 1e300 does not fit an integer, so the limit must apply while the value is still
  // a double.
  const Case cases[] = {{0.9, 0, 0, 0},          {1.0, 200, 200, 400},     {3.99, 600, 600, 1200},
                        {5.0, 1000, 1000, 2000}, {30, 1000, 1000, 2000},   {-7.5, 0, 0, 0},
                        {1e300, 1000, 1000, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    for (bool video : {false, true}) {
      ads->toasts.clear();
      hook->granted.clear();
      offline().Open(c.hours);
      EXPECT_EQ(offline().offlineEarningcount, c.shown);
      if (video) {
        offline().Claim_DoubleClick();
        ads->FinishVideo(true);
      } else {
        offline().ClaimBtnClick();
      }
      const int paid = video ? c.video : c.plain;
      // A claim of zero still makes a grant of 0 and a toast that says so.
      EXPECT_EQ(ads->toasts, (std::vector<std::string>{std::to_string(paid) + " rubies added successfully"}));
      EXPECT_EQ(hook->granted, (std::vector<int>{paid}));
      // Lets the delayed close finish before the next round opens the same page.
      engine.StepSeconds(1.6);
      EXPECT_FALSE(offline().IsOpen()) << "closes 1.5 s after the claim";
    }
  }
}

TEST_F(PagesTest, AClaimPaysOnceWhateverIsPressedOrWatchedAfterIt) {
  daily().Open();
  // Both presses queue a video. The first one to end pays 2 * 1000 and settles the claim, so
  // neither the second video nor the plain button adds anything.
  daily().ClaimVideoBtnClick();
  daily().ClaimVideoBtnClick();
  ads->FinishVideo(true);
  ads->FinishVideo(true);  // a second video ending does not double again
  daily().ClaimBtnClick();
  EXPECT_EQ(hook->granted, (std::vector<int>{2000}));
  EXPECT_EQ(ads->toasts, (std::vector<std::string>{"2000 rubies added successfully"}));

  // A refused video pays the plain amount; a video that answers after the page closed pays nothing.
  daily().Open();
  EXPECT_EQ(daily().CoinsCount, 1000) << "an earlier doubling is not carried over";
  daily().ClaimVideoBtnClick();
  ads->FinishVideo(false);
  daily().Open();
  daily().ClaimVideoBtnClick();
  daily().Close();
  ads->FinishVideo(true);
  // The 1000 comes from the refused video; closing the page had already cancelled the claim behind
  // the last one.
  EXPECT_EQ(hook->granted, (std::vector<int>{2000, 1000}));

  // The bonus for watching another video belongs to no claim of these pages: each pays what the page shows.
  ads->RewardToWatchAnotherVideo = 5;
  daily().Open();
  daily().ClaimBtnClick();
  engine.StepSeconds(2);
  daily().Open();
  daily().ClaimVideoBtnClick();
  ads->FinishVideo(true);
  // With a bonus of 5 set, the doubled claim still pays 2000, not 2005.
  EXPECT_EQ(hook->granted, (std::vector<int>{2000, 1000, 1000, 2000}));
  EXPECT_EQ(ads->toasts.back(), "2000 rubies added successfully") << "what the toast announces is what is credited";
}

TEST_F(PagesTest, OnlyAClaimUsesUpWhatWasEarnedAndAVideoThatNeverEndsLeavesThePageOpen) {
  retention::TimeAway::Leave();
  now += 30 * kTicksPerHour;
  retention::TimeAway::Arrive();
  EXPECT_DOUBLE_EQ(clock().GetTimeSpanDifference_DailyGift().TotalHours(), 30);
  // The two measures differ on purpose of the check: the daily gift's span keeps the full 30
  // hours, while unpaid time away is held to 24.
  EXPECT_DOUBLE_EQ(retention::TimeAway::UnpaidHours(), 24) << "a day of time away at most is kept";

  // Shown and closed, or shown and left: nothing is used up.
  daily().Open();
  daily().Close();
  offline().Open(retention::TimeAway::UnpaidHours());
  offline().Claim_DoubleClick();
  engine.StepSeconds(3);
  EXPECT_TRUE(offline().IsOpen());
  EXPECT_TRUE(hook->granted.empty());
  EXPECT_DOUBLE_EQ(clock().GetTimeSpanDifference_DailyGift().TotalHours(), 30);
  EXPECT_DOUBLE_EQ(retention::TimeAway::UnpaidHours(), 24);

  // Pays five hours, 1000, yet clears all 24 unpaid hours; the remainder is not kept for later.
  offline().ClaimBtnClick();
  EXPECT_DOUBLE_EQ(retention::TimeAway::UnpaidHours(), 0) << "the claim pays the time away";
  EXPECT_DOUBLE_EQ(clock().GetTimeSpanDifference_DailyGift().TotalHours(), 30) << "the other one stays";
  daily().Open();
  daily().ClaimBtnClick();
  EXPECT_DOUBLE_EQ(clock().GetTimeSpanDifference_DailyGift().TotalHours(), 0);
  EXPECT_EQ(hook->granted, (std::vector<int>{1000, 1000}));
}

TEST_F(PagesTest, TheHomeCheckOffersTheDailyGiftFirstThenEarningsAndOnlyOncePerStart) {
  using C = RewardOffer::Choice;
  // Each pair is hours since the daily gift, then unpaid hours away. Both limits are inclusive, 24
  // and 1, and the daily gift wins when both are met.
  const std::pair<std::pair<double, double>, C> table[] = {
      {{24, 30}, C::DailyGift},  {{23.9, 30}, C::OfflineEarnings}, {{23.9, 1}, C::OfflineEarnings},
      {{23.9, 0.99}, C::None},   {{-48, -48}, C::None},
  };
  for (const auto& [hours, choice] : table) EXPECT_EQ(RewardOffer::Decide(hours.first, hours.second), choice);

  auto* offer = canvas->Find("RewardOffer")->GetComponent<RewardOffer>();
  // A check that offers nothing does not use up the one page per start, which is why the later
  // check can still open one.
  EXPECT_EQ(offer->Check(), C::None) << "first start: both timestamps just written";
  now += 3 * kTicksPerHour;
  EXPECT_EQ(offer->Check(), C::None) << "three hours in front of the player earn nothing";
  retention::TimeAway::Leave();
  now += 2 * kTicksPerHour;
  retention::TimeAway::Arrive();
  EXPECT_EQ(offer->Check(), C::OfflineEarnings);
  // Two hours away at 200 each; the three hours before Leave are not counted.
  EXPECT_EQ(offline().offlineEarningcount, 400);
  offline().ClaimBtnClick();
  engine.StepSeconds(2);
  // By now 3 + 2 + 30 = 35 hours have passed since the daily timestamp, enough for the gift, so
  // only the page already shown holds it back.
  now += 30 * kTicksPerHour;
  EXPECT_EQ(offer->Check(), C::None) << "one page per start";
}

TEST_F(PagesTest, TheHomeCheckNeverOpensOverAnotherPage) {
  // Makes the daily gift due, so the open earnings page is the only reason for the check to offer
  // nothing.
  now += 30 * kTicksPerHour;
  offline().Open(3);
  auto* offer = canvas->Find("RewardOffer")->GetComponent<RewardOffer>();
  EXPECT_EQ(offer->Check(), RewardOffer::Choice::None);
  EXPECT_FALSE(daily().IsOpen());
}

}  // namespace
}  // namespace retention_test
