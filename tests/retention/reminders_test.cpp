// The reminder series and the comeback bonus: what is scheduled at each activation, and what an absence pays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/c_player_prefs.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/engine.h"
#include "platform/services/notifications.h"
#include "platform/store/player_prefs.h"
#include "retention/notification_controller.h"
#include "retention/notification_handler.h"
#include "retention/reward_clock.h"
#include "retention/fake_ad_manager.h"

using ads::AdManager;
using flow::CurrencyController;
using flow::Prefs;
using retention::NotificationController;
using retention::NotificationHandler;

namespace retention_test {
namespace {

using retention::RewardClock;
// Both clocks begin here. The notification clock stays at this value, while the reward clock
// follows the fixture's `now`.
constexpr double kStart = 1'798'041'600;  // seconds since 1970

// Checks the reminders and the comeback bonus against clocks the tests control. For reminders,
// Activate builds a handler and turns the resulting notification list into hours from the start
// time. For the bonus, pause broadcasts mark departure and return, and `now` is moved between them
// to make an absence. Settings, notifications and clock sources are static, so they are set up
// anew for each test.
class RemindersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::services::Notifications::SetWallClock([] { return kStart; });
    tp::services::Notifications::CancelAll();
    RewardClock::Reset();
    // The source reads `now` through the fixture at each call, so changing the field moves the
    // clock at once. It holds a pointer to the fixture, so TearDown has to drop it before the
    // fixture goes away.
    RewardClock::SetNowSource([this] {
      return retention::kUnixEpochTicks + static_cast<std::int64_t>(now * retention::kTicksPerSecond);
    });
    RewardClock::SetOffsetSource([](std::int64_t) { return std::int64_t{0}; });
  }
  void TearDown() override {
    tp::services::Notifications::SetWallClock(nullptr);
    RewardClock::Reset();
  }

  // Activates a handler with `texts` reminder texts; returns the delays scheduled, in hours.
  std::vector<double> Activate(int texts, std::vector<int> delays = {}) {
    tp::GameObject* o = engine.persistentRoot().CreateChild("handler");
    // The object is inactive while the component is added and filled, so that activation, which
    // schedules the series, finds the texts and delays in place.
    o->SetActive(false);
    auto* h = o->AddComponent<NotificationHandler>();
    for (int i = 0; i < texts; ++i) h->Allnotificaiontexts.push_back("text " + std::to_string(i));
    // An empty argument leaves the delays that the handler was constructed with.
    if (!delays.empty()) h->AllTimervalueinhrs = delays;
    o->SetActive(true);
    std::vector<double> hours;
    for (const auto& n : tp::services::Notifications::List()) hours.push_back((n.fireTime - kStart) / 3600);
    return hours;
  }

  tp::Engine engine;
  double now = kStart;
};

TEST_F(RemindersTest, EachActivationReplacesTheSeriesWithTheConstructedDelays) {
  const std::vector<double> all = Activate(14);
  ASSERT_EQ(all.size(), 14u);
  // Reminders are 72 hours apart: the first comes after 72 hours and the fourteenth after 1008.
  for (size_t i = 0; i < all.size(); ++i) EXPECT_DOUBLE_EQ(all[i], 72.0 * static_cast<double>(i + 1));
  const auto first = tp::services::Notifications::List().front().request;
  EXPECT_EQ(first.title, "Tilepath");
  EXPECT_EQ(first.message, " text 0");
  EXPECT_EQ(first.ticker, "Ticker");
  EXPECT_EQ(first.largeIcon, "app_icon");
  EXPECT_EQ(first.smallIconColor, (tp::Color{0, 0.5f, 0, 1}));

  EXPECT_EQ(Activate(5), (std::vector<double>{72, 144, 216, 288, 360})) << "the series before is cancelled";
  EXPECT_EQ(Activate(4, {10, 20}), (std::vector<double>{10, 20})) << "texts beyond the delays are skipped";

  tp::PlayerPrefs::SetInt("Notificationtimerindex", 3);
  // Index 3 skips the first three of five texts, leaving the fourth at 4 * 72 = 288 hours and the
  // fifth at 360.
  EXPECT_EQ(Activate(5), (std::vector<double>{288, 360})) << "the series starts at the stored index";
  tp::PlayerPrefs::SetInt("Stopnotification", 1);
  EXPECT_EQ(Activate(5).front(), 72) << "the stop switch sends the index back to 0";
  EXPECT_EQ(tp::PlayerPrefs::GetInt("Notificationtimerindex"), 0);
}

TEST_F(RemindersTest, TheComebackBonusPaysEachPassedThresholdOncePerAbsence) {
  tp::GameObject* o = engine.persistentRoot().CreateChild("controller");
  auto* ads = engine.persistentRoot().CreateChild("AdManager")->AddComponent<FakeAdManager>();
  auto* c = o->AddComponent<NotificationController>();
  engine.StepFrames(1);
  EXPECT_TRUE(c->ingame);
  EXPECT_EQ(c->lastCredited, 0) << "a first start has no departure";

  struct Case {
    double hoursAway;
    int minBonus, maxBonus;
  };
  // Each passed threshold pays 10 or 15, which gives the bounds: two thresholds pay 20 to 30, all
  // five pay 50 to 75. At exactly 96 hours nothing is due yet, and a clock set back by 50 hours
  // pays nothing.
  const Case cases[] = {{1, 0, 0}, {96, 0, 0}, {100, 10, 15}, {200, 20, 30}, {800, 50, 75}, {-50, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hoursAway);
    engine.BroadcastApplicationPause(true);
    EXPECT_FALSE(c->ingame);
    for (int b : {Prefs::noti3Ruby(), Prefs::noti4Ruby(), Prefs::noti5Ruby(), Prefs::noti6Ruby(), Prefs::noti7Ruby()})
      EXPECT_TRUE(b == 10 || b == 15) << b;
    const int before = CurrencyController::GetBalance();
    // `now` carries over from case to case, so each absence is measured from the pause just above
    // and not from the start time.
    now += k.hoursAway * 3600;
    // Earlier announcements are dropped so the comparison below sees just this return.
    ads->toasts.clear();
    engine.BroadcastApplicationPause(false);
    EXPECT_GE(c->lastCredited, k.minBonus);
    EXPECT_LE(c->lastCredited, k.maxBonus);
    EXPECT_EQ(CurrencyController::GetBalance() - before, c->lastCredited);
    const std::vector<std::string> told = c->lastCredited > 0
                                              ? std::vector<std::string>{std::to_string(c->lastCredited) +
                                                                         AdManager::kRubiesAddedSuffix}
                                              : std::vector<std::string>{};
    EXPECT_EQ(ads->toasts, told) << "a credit is announced once, with its amount";
    // No pause comes between the two returns. A second payment would raise the balance beyond the
    // amount in lastCredited, and a repeated toast would lengthen the list.
    engine.BroadcastApplicationPause(false);
    EXPECT_EQ(CurrencyController::GetBalance() - before, c->lastCredited) << "a second return in a row pays nothing";
    EXPECT_EQ(ads->toasts, told);
  }

  // Killed in the foreground: no departure overwrote the time, so the next start finds it already paid.
  engine.BroadcastApplicationPause(true);
  now += 800 * 3600;
  c->ingame = false;
  c->InGame();
  ASSERT_GT(c->lastCredited, 0);
  const int balance = CurrencyController::GetBalance();
  // Clearing the flag by hand imitates a new process, while the stored departure remains the one
  // already paid. The 800 hours must therefore not be credited again.
  c->ingame = false;  // a fresh start
  c->InGame();
  EXPECT_EQ(c->lastCredited, 0);
  EXPECT_EQ(CurrencyController::GetBalance(), balance);
}

}  // namespace
}  // namespace retention_test
