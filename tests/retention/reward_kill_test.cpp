// The kill and fault campaign of the rewards: every claim is run against a real settings file whose disk stops
// (as a kill leaves it) at its Nth write, and again with its Nth write refused once, for every N the claim
// makes. After each, a fresh start on the same file must find the reward paid at most once, its paid mark in
// step with the credit, every announced credit there, and the reward paid exactly once after the player claims
// whatever is still offered.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "ads/callbacks_controller.h"
#include "common/faulty_vfs.h"
#include "fake_ad_manager.h"
#include "flow/c_player_prefs.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"
#include "retention/binary_date.h"
#include "retention/coins_added_popup.h"
#include "retention/daily_gift_page.h"
#include "retention/date_controller.h"
#include "retention/framework_link.h"
#include "retention/gift_box_popup.h"
#include "retention/notification_controller.h"
#include "retention/offline_earnings_page.h"
#include "retention/reward_clock.h"
#include "retention/reward_offer.h"
#include "retention/social_buttons.h"
#include "retention/time_away.h"
#include "retention/watch_to_unlock_popup.h"
#include "retention/welcome_gift_page.h"
#include "scenes/retention_prefabs.h"

namespace retention_test {
namespace {

using retention::RewardClock;

// 2026-12-23 16:00:00, the clock of every run (offset 0).
constexpr std::int64_t kNow = retention::kUnixEpochTicks + std::int64_t{1'798'041'600} * retention::kTicksPerSecond;
constexpr double kNowSeconds = 1'798'041'600;
constexpr int kStartBalance = 100;
constexpr double kComebackLeave = kNowSeconds - 800 * 3600;  // every threshold passed

// The toasts, and whether the disk was still alive when each was shown.
class RecordingAdManager : public FakeAdManager {
 public:
  test_common::FaultyVfs* vfs = nullptr;
  bool announcedAlive = false;
  void ShowToast(const std::string& message) override {
    FakeAdManager::ShowToast(message);
    if (vfs && !vfs->killed) announcedAlive = true;
  }
};

// One run of the game on the settings file: the framework's coin hook and pages, the home screen's reward pages.
class GameRun {
 public:
  GameRun(const std::string& path, test_common::FaultyVfs* vfs) {
    tp::PlayerPrefs::Install(tp::SqliteStore::Open(path));
    ads = engine.persistentRoot().CreateChild("AdManager")->AddComponent<RecordingAdManager>();
    ads->vfs = vfs;
    ads->DailyBonus = 3;
    ads->OfflineBonus_Hour = 1;
    ads->RewardToWatchAnotherVideo = 2;
    ads->WelcomeGiftReward = 5;
    ads->M_Ad_Configs.GiftBoxCoinsList = {4};
    callbacks = engine.persistentRoot().CreateChild("Callbacks")->AddComponent<CallbacksController>();
    callbacks->creditCoins = [](int coins) { CurrencyController::CreditBalance(coins); };
    tp::GameObject* canvas = engine.persistentRoot().CreateChild("Canvas");
    prefabs::AddFrameworkPages(canvas);
    prefabs::AddHomeRewardPages(canvas);
    engine.StepFrames(1);  // the start: the return, the first-start timings, promises left over
  }
  ~GameRun() {
    owner_.reset();  // the quit, as far as the disk lets it
    tp::PlayerPrefs::Install(nullptr);
  }

  RewardOffer& offer() { return *engine.persistentRoot().Find("Canvas/RewardOffer")->GetComponent<RewardOffer>(); }

 private:
  std::unique_ptr<tp::Engine> owner_ = std::make_unique<tp::Engine>();

 public:
  tp::Engine& engine = *owner_;
  RecordingAdManager* ads = nullptr;
  CallbacksController* callbacks = nullptr;
};

struct Reward {
  const char* name;
  // The state on disk before the claim (the balance is set by the campaign).
  std::function<void()> seed;
  // What a player does in a run: claims the reward if it is offered.
  std::function<void(GameRun&)> claim;
  // What the reward pays, and the store's mark that it was paid.
  int amount;
  std::function<int()> paid;
  std::function<bool()> marked;
  // Whether a start offers it again while it is unpaid.
  bool offeredAgain;
  // Whether it is paid as the game starts (every write of the start is then one of the claim's).
  bool paidAtStart = false;
};

int BalanceGain() { return CurrencyController::GetBalance() - kStartBalance; }

void SeedNoTimeAway() {
  // Timings already saved and this very moment counted: no gift, no earnings, no comeback due.
  DateController::StoreNow(DateController::kOfflineEarningsKey);
  DateController::StoreNow(DateController::kDailyGiftKey);
  tp::PlayerPrefs::SetString(retention::TimeAway::kCountedKey,
                             tp::PlayerPrefs::GetString(DateController::kOfflineEarningsKey));
  tp::PlayerPrefs::SetInt(WelcomeGiftPage::kOfferedKey, 1);
}

bool DailyGiftUsed() { return DateController::ReadLocal(DateController::kDailyGiftKey) == kNow; }

void ClaimDaily(GameRun& run, bool video) {
  if (run.offer().Check() != RewardOffer::Choice::DailyGift) return;
  if (video) {
    DailyGiftPage::Instance->ClaimVideoBtnClick();
    run.ads->FinishVideo(true);
  } else {
    DailyGiftPage::Instance->ClaimBtnClick();
  }
  run.engine.StepSeconds(2);
}

void ClaimOffline(GameRun& run, bool video) {
  if (run.offer().Check() != RewardOffer::Choice::OfflineEarnings) return;
  if (video) {
    OfflineEarningsPage::Instance->Claim_DoubleClick();
    run.ads->FinishVideo(true);
  } else {
    OfflineEarningsPage::Instance->ClaimBtnClick();
  }
  run.engine.StepSeconds(2);
}

void ClaimGiftBox(GameRun& run, bool video) {
  GiftBoxPopUp::instance->Open();
  GiftBoxPopUp::instance->ContinueBtnClick();
  run.ads->FinishVideo(true);
  CoinsAddedPopUp& added = *CoinsAddedPopUp::instance.get();
  if (video) {
    added.Claim2XBtnClick();
    run.ads->FinishVideo(true);
  } else {
    added.ClaimBtnClick();
  }
  run.engine.StepSeconds(1);
}

std::vector<Reward> Rewards() {
  auto seedDaily = [] {
    SeedNoTimeAway();
    tp::PlayerPrefs::SetString(DateController::kDailyGiftKey,
                               std::to_string(retention::ToBinary(kNow - 30 * retention::kTicksPerHour,
                                                                  [](std::int64_t) { return std::int64_t{0}; })));
  };
  auto seedOffline = [] {
    SeedNoTimeAway();
    retention::RewardClock::Shift(-3 * 3600.0);
    retention::TimeAway::Leave();  // left three hours ago
    retention::RewardClock::Shift(3 * 3600.0);
  };
  // The absence counted (or a later departure stored), and the time away it added paid.
  auto awayPaid = [] {
    const bool counted = tp::PlayerPrefs::HasKey(retention::TimeAway::kCountedKey) ||
                         DateController::ReadLocal(DateController::kOfflineEarningsKey) == kNow;
    return counted && retention::TimeAway::UnpaidHours() == 0;
  };
  auto seedGiftBox = [] { SeedNoTimeAway(); };
  return {
      {"DailyGift", seedDaily, [](GameRun& r) { ClaimDaily(r, false); }, 3, BalanceGain, DailyGiftUsed, true},
      {"DailyGiftVideo", seedDaily, [](GameRun& r) { ClaimDaily(r, true); }, 6, BalanceGain, DailyGiftUsed, true},
      {"OfflineEarnings", seedOffline, [](GameRun& r) { ClaimOffline(r, false); }, 3, BalanceGain, awayPaid, true,
       true},
      {"OfflineEarningsVideo", seedOffline, [](GameRun& r) { ClaimOffline(r, true); }, 6, BalanceGain, awayPaid, true,
       true},
      {"ComebackBonus",
       [] {
         SeedNoTimeAway();
         CPlayerPrefs::SetDouble(NotificationController::kOutGameTimeKey, kComebackLeave);
         for (auto set : {Prefs::SetNoti3Ruby, Prefs::SetNoti4Ruby, Prefs::SetNoti5Ruby, Prefs::SetNoti6Ruby,
                          Prefs::SetNoti7Ruby})
           set(10);
       },
       [](GameRun&) {},  // paid at the start
       50, BalanceGain,
       [] { return CPlayerPrefs::TryGetDouble(NotificationController::kPaidOutGameTimeKey) == kComebackLeave; },
       true, true},
      {"WelcomeGift",
       [] {
         SeedNoTimeAway();
         tp::PlayerPrefs::DeleteKey(WelcomeGiftPage::kOfferedKey);
       },
       [](GameRun&) {
         if (!WelcomeGiftPage::IsDue()) return;
         WelcomeGiftPage::instance->Open();
         WelcomeGiftPage::instance->claimBtnClick();
       },
       5, BalanceGain, [] { return tp::PlayerPrefs::GetInt(CallbacksController::kWelcomeGiftCreditedKey) == 1; },
       true},
      {"GiftBox", seedGiftBox, [](GameRun& r) { ClaimGiftBox(r, false); }, 4, BalanceGain, nullptr, false},
      {"GiftBoxDoubled", seedGiftBox, [](GameRun& r) { ClaimGiftBox(r, true); }, 10, BalanceGain, nullptr, false},
      {"FollowReward", [] { SeedNoTimeAway(); },
       [](GameRun& r) {
         if (SocialBtnsController::Used(retention::SocialNetwork::Facebook)) return;
         r.ads->FBLike(7);
         r.engine.StepSeconds(2.5);
       },
       7, BalanceGain,
       [] {
         return SocialBtnsController::Used(retention::SocialNetwork::Facebook) &&
                !tp::PlayerPrefs::HasKey(CallbacksController::kPromisedKey);
       },
       true},
      {"WatchToUnlock", [] { SeedNoTimeAway(); },
       [](GameRun& r) {
         WatchToUnlockPopUp& pop = *WatchToUnlockPopUp::instance.get();
         if (pop.IsAllUpgradesUnLocked()) return;
         pop.Open();
         pop.WatchToUnlockBtnClick();
         r.ads->FinishVideo(true);
       },
       1,
       [] {
         int unlocked = 0;
         for (int item : {3, 5, 8}) unlocked += tp::PlayerPrefs::GetInt(WatchToUnlockPopUp::UnlockedKey(item));
         return unlocked;
       },
       [] { return tp::PlayerPrefs::GetInt("UpgradeSingleItemWatch") == 1; }, false},
  };
}

// One claim per test, so the campaigns of the rewards run side by side.
class RewardKillTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    tp::Log::SetEcho(false);
    tp::services::Os::SetHeadless(true);  // links are recorded, not opened
    RewardClock::Reset();
    RewardClock::SetNowSource([] { return kNow; });
    RewardClock::SetOffsetSource([](std::int64_t) { return std::int64_t{0}; });
  }
  void TearDown() override {
    RewardClock::Reset();
    tp::Log::SetEcho(true);
  }

  void Seed(const Reward& reward) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    tp::PlayerPrefs::Install(tp::SqliteStore::Open(path_));
    CurrencyController::SetBalance(kStartBalance);
    reward.seed();
    tp::PlayerPrefs::Install(nullptr);
  }

  // The claim in a run whose disk has the faults set; returns whether a credit was announced while the disk lived.
  bool ClaimWith(const Reward& reward, const test_common::FaultyVfs::Faults& faults) {
    vfs_.Reset();
    vfs_.faults = faults;
    bool announced = false;
    {
      GameRun run(path_, &vfs_);
      reward.claim(run);
      announced = run.ads->announcedAlive;
    }
    vfs_.Reset();
    return announced;
  }

  // What a fresh start finds.
  struct Found {
    int paid;
    bool marked;
  };
  Found Look(const Reward& reward) {
    tp::PlayerPrefs::Install(tp::SqliteStore::Open(path_));
    Found found{reward.paid(), reward.marked ? reward.marked() : false};
    tp::PlayerPrefs::Install(nullptr);
    return found;
  }

  std::string dir_ = testing::TempDir() + "reward_kill_" + std::to_string(::getpid());
  std::string path_ = dir_ + "/settings.db";
  test_common::FaultyVfs vfs_;
};

TEST_P(RewardKillTest, KilledOrRefusedAtEachOfItsWritesItPaysOnceAndLosesNothingAnnounced) {
  const std::vector<Reward> rewards = Rewards();
  const Reward& reward = rewards[GetParam()];
  // A clean claim: what it pays, and how many writes it makes.
  Seed(reward);
  vfs_.Reset();
  int startWrites = 0;
  {
    GameRun run(path_, &vfs_);
    startWrites = reward.paidAtStart ? 0 : vfs_.writes;
    reward.claim(run);
  }
  const int writes = vfs_.writes;
  vfs_.Reset();
  const Found clean = Look(reward);
  ASSERT_EQ(clean.paid, reward.amount) << "the clean claim pays what its page shows";
  if (reward.marked) {
    ASSERT_TRUE(clean.marked);
  }
  ASSERT_GT(writes, 0);

  int kills = 0, refusals = 0;
  for (int n = startWrites + 1; n <= writes; ++n) {
    for (bool kill : {true, false}) {
      SCOPED_TRACE(std::string(kill ? "killed at write " : "write refused once: ") + std::to_string(n));
      Seed(reward);
      test_common::FaultyVfs::Faults faults;
      (kill ? faults.killAtWrite : faults.failWriteAt) = n;
      const bool announced = ClaimWith(reward, faults);
      (kill ? kills : refusals)++;
      const Found after = Look(reward);
      EXPECT_TRUE(after.paid == 0 || after.paid == reward.amount) << "paid " << after.paid;
      if (reward.marked) {
        EXPECT_EQ(after.marked, after.paid == reward.amount) << "credit and mark part ways";
      }
      if (announced) {
        EXPECT_EQ(after.paid, reward.amount) << "announced, then lost";
      }
      if (!kill) {
        EXPECT_EQ(after.paid, reward.amount) << "a disk that takes writes again gets the credit";
      }
      // The next start: whatever is still offered is claimed.
      if (reward.offeredAgain) ClaimWith(reward, {});
      const Found final = Look(reward);
      EXPECT_EQ(final.paid, reward.offeredAgain ? reward.amount : after.paid) << "paid twice, or lost";
    }
  }
  std::printf("reward kill campaign: %s: %d writes (of %d in the run), %d kills, %d refusals\n", reward.name,
              writes - startWrites, writes, kills, refusals);
  std::filesystem::remove_all(dir_);
}

INSTANTIATE_TEST_SUITE_P(Claims, RewardKillTest, ::testing::Range<std::size_t>(0, Rewards().size()),
                         [](const auto& info) { return std::string(Rewards()[info.param].name); });

}  // namespace
}  // namespace retention_test
