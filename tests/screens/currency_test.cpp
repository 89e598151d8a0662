// The currency balance: the default, credits and debits with their notices, the label, the encrypted and
// flushed store, and refused amounts.
#include <gtest/gtest.h>

#include <limits>

#include "flow/c_player_prefs.h"
#include "flow/currency/currency_ballance.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/text.h"

using flow::CPlayerPrefs;
using flow::CurrencyBallance;
using flow::CurrencyController;
using flow::PrefKeys;

namespace screens_test {
namespace {

// Counts Flush calls through a pointer into the fixture, because the store itself is handed over
// to PlayerPrefs and the test keeps no handle on it. The int must outlive the store. Flush only
// counts and does not call the base class.
class CountingStore : public tp::MemoryStore {
 public:
  explicit CountingStore(int* flushes) : flushes_(flushes) {}
  void Flush() override { ++*flushes_; }

 private:
  int* flushes_;
};

class CurrencyTest : public ::testing::Test {
 protected:
  // The store goes in before the listeners, so a test starts with an empty store and a count of 0.
  // The listener ids are kept because TearDown needs them to unsubscribe.
  void SetUp() override {
    tp::PlayerPrefs::Install(std::make_unique<CountingStore>(&flushes));
    changedId = CurrencyController::onBalanceChanged.AddListener([this] { ++changed; });
    increasedId = CurrencyController::onBallanceIncreased.AddListener([this](int v) { increases.push_back(v); });
  }
  // Both events are static and outlive the fixture, and their listeners capture this: left
  // subscribed, they would write into a dead object at the next credit. Replacing the store
  // likewise ends the use of the pointer to flushes.
  void TearDown() override {
    CurrencyController::onBalanceChanged.RemoveListener(changedId);
    CurrencyController::onBallanceIncreased.RemoveListener(increasedId);
    tp::PlayerPrefs::Install(nullptr);
  }

  int flushes = 0, changed = 0, changedId = 0, increasedId = 0;
  std::vector<int> increases;
};

TEST_F(CurrencyTest, AFreshInstallHoldsTenAndDebitsStopAtZero) {
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  EXPECT_TRUE(CurrencyController::DebitBalance(10));
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(CurrencyController::DebitBalance(1));
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  EXPECT_EQ(changed, 1) << "a refused debit sends no notice";
  EXPECT_TRUE(increases.empty()) << "a debit is no increase";
}

// 10 + 5 + 0 = 15. A credit of 0 changes nothing yet still raises both events, so the listeners
// see two notices and the amounts 5 and 0.
TEST_F(CurrencyTest, CreditsNotifyBothWithTheAmountAndSetBalanceNoOne) {
  CurrencyController::CreditBalance(5);
  CurrencyController::CreditBalance(0);
  EXPECT_EQ(CurrencyController::GetBalance(), 15);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(increases, (std::vector<int>{5, 0}));
  CurrencyController::SetBalance(99);
  EXPECT_EQ(CurrencyController::GetBalance(), 99);
  EXPECT_EQ(changed, 2);
}

// The balance goes 10, 13, 9, 7, with one flush for each change. The last debit asks for 8 out of
// 7 and must be refused before anything reaches the store.
TEST_F(CurrencyTest, EveryChangeIsStoredEncryptedAndFlushed) {
  CurrencyController::CreditBalance(3);
  EXPECT_EQ(flushes, 1);
  CurrencyController::DebitBalance(4);
  EXPECT_EQ(flushes, 2);
  CurrencyController::SetBalance(7);
  EXPECT_EQ(flushes, 3);
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::CURRENCY, -1), 7);
  EXPECT_NE(tp::PlayerPrefs::GetString(PrefKeys::CURRENCY), "7") << "not the clear number";
  CurrencyController::DebitBalance(8);
  EXPECT_EQ(flushes, 3) << "a refused debit writes nothing";
}

TEST_F(CurrencyTest, NegativeAmountsAreRefusedAndHugeCreditsStopAtTheLargestBalance) {
  tp::LogCapture log;
  CurrencyController::CreditBalance(-5);
  EXPECT_FALSE(CurrencyController::DebitBalance(-5));
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(flushes, 0);
  EXPECT_TRUE(log.Contains("credit of -5 refused"));
  EXPECT_TRUE(log.Contains("debit of -5 refused"));
  // 10 plus the largest int does not fit in an int, so the sum has to be capped rather than wrap
  // round to a negative balance.
  CurrencyController::CreditBalance(std::numeric_limits<int>::max());
  EXPECT_EQ(CurrencyController::GetBalance(), std::numeric_limits<int>::max());
}

TEST_F(CurrencyTest, TheLabelFollowsCreditsAndDebitsButNotSetBalance) {
  tp::Engine engine;
  tp::GameObject* o = engine.persistentRoot().CreateChild("Balance");
  auto* text = o->AddComponent<tp::Text>();
  o->AddComponent<CurrencyBallance>();
  engine.StepFrames(1);
  EXPECT_EQ(text->text(), "10");
  CurrencyController::DebitBalance(4);
  EXPECT_EQ(text->text(), "6");
  CurrencyController::SetBalance(50);
  EXPECT_EQ(text->text(), "6") << "until the next notice";
  CurrencyController::CreditBalance(1);
  EXPECT_EQ(text->text(), "51");
  tp::Destroy(o);
  engine.StepFrames(1);
  CurrencyController::CreditBalance(1);  // a destroyed label is no longer told
  // The fixture's own listener heard the debit of 4 and the two credits of 1. SetBalance(50) adds
  // nothing, which is also why the label stayed at 6.
  EXPECT_EQ(changed, 3);
}

}  // namespace
}  // namespace screens_test
