// The balance read from a damaged or tampered store: the last balance known good, never below 0, and the
// starting amount only for a new player.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "flow/c_player_prefs.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"

using flow::CPlayerPrefs;
using flow::CurrencyController;
using flow::PrefKeys;

namespace screens_test {
namespace {

class CurrencyTamperTest : public ::testing::Test {
 protected:
  void SetUp() override { tp::PlayerPrefs::Install(nullptr); }
  void TearDown() override { tp::PlayerPrefs::Install(nullptr); }
};

// What a hand edit leaves: a validly encrypted number, or bytes that do not decrypt.
struct Stored {
  std::optional<int> number;
  bool garbage = false;
};

void Put(const std::string& key, const Stored& s) {
  if (s.number) CPlayerPrefs::SetInt(key, *s.number);
  if (s.garbage) tp::PlayerPrefs::SetString(key, "not a cipher text");
}

TEST_F(CurrencyTamperTest, ABalanceThatCannotBeReadFallsBackToTheLastKnownGoodAndNeverBelowZero) {
  struct Case {
    const char* name;
    Stored balance, copy;
    int expected;
  };
  const Case cases[] = {
      {"new player", {}, {}, 10},
      {"stored before the copy existed", {25}, {}, 25},
      {"the balance wins over its copy", {3}, {9}, 3},
      {"undecryptable, with a copy", {std::nullopt, true}, {7}, 7},
      {"undecryptable, without a copy", {std::nullopt, true}, {}, 0},
      {"both undecryptable", {std::nullopt, true}, {std::nullopt, true}, 0},
      {"deleted, with a copy", {}, {4}, 4},
      {"validly encrypted below zero", {-50}, {}, 0},
      {"copy below zero", {std::nullopt, true}, {-3}, 0},
  };
  tp::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tp::PlayerPrefs::DeleteAll();
    Put(PrefKeys::CURRENCY, c.balance);
    Put(CurrencyController::kKnownGoodKey, c.copy);
    EXPECT_EQ(CurrencyController::GetBalance(), c.expected);
  }
}

TEST_F(CurrencyTamperTest, APlayerAtZeroWhoCorruptsTheBalanceStaysAtZeroAndCannotSpend) {
  CurrencyController::SetBalance(0);
  tp::PlayerPrefs::SetString(PrefKeys::CURRENCY, "garbage");
  tp::LogCapture log;
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  EXPECT_FALSE(CurrencyController::DebitBalance(1));
  EXPECT_TRUE(log.Contains("the balance cannot be read"));
  CurrencyController::CreditBalance(5);  // a real credit repairs both copies
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::CURRENCY, -1), 5);
  EXPECT_EQ(CPlayerPrefs::GetInt(CurrencyController::kKnownGoodKey, -1), 5);
}

}  // namespace
}  // namespace screens_test
