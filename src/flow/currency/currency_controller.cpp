// CurrencyController: reads and writes the balance through CPlayerPrefs under PrefKeys::CURRENCY, with a
// known-good copy beside it so that a damaged or tampered entry never pays.
#include "flow/currency/currency_controller.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "flow/c_player_prefs.h"
#include "flow/prefs.h"
#include "platform/engine/log.h"

namespace flow {

int CurrencyController::GetBalance() {
  std::optional<int> balance = CPlayerPrefs::TryGetInt(PrefKeys::CURRENCY);
  if (!balance) {
    const bool balanceStored = CPlayerPrefs::HasKey(PrefKeys::CURRENCY);
    const bool copyStored = CPlayerPrefs::HasKey(kKnownGoodKey);
    // Only a player who never had a balance stored starts with the default; a broken entry must not pay.
    if (!balanceStored && !copyStored) return DEFAULT_CURRENCY;
    balance = CPlayerPrefs::TryGetInt(kKnownGoodKey);
    if (balanceStored) {
      tp::Log::Error(balance ? "currency: the balance cannot be read; using the last balance known good, " +
                                   std::to_string(*balance)
                             : std::string("currency: neither the balance nor its copy can be read; it is 0"));
    }
  }
  return std::max(0, balance.value_or(0));  // a balance below 0 cannot be spent, nor shown
}

void CurrencyController::SetBalance(int value) {
  CPlayerPrefs::SetInt(PrefKeys::CURRENCY, value);
  CPlayerPrefs::SetInt(kKnownGoodKey, value);
  CPlayerPrefs::Save();
}

void CurrencyController::CreditBalance(int value) {
  if (value < 0) {
    // A negative credit would be a debit that skips the balance check.
    tp::Log::Error("currency: credit of " + std::to_string(value) + " refused");
    return;
  }
  const int balance = GetBalance();
  const int room = std::numeric_limits<int>::max() - balance;
  SetBalance(value > room ? std::numeric_limits<int>::max() : balance + value);
  onBalanceChanged.Invoke();
  onBallanceIncreased.Invoke(value);
}

bool CurrencyController::DebitBalance(int value) {
  if (value < 0) {
    tp::Log::Error("currency: debit of " + std::to_string(value) + " refused");
    return false;
  }
  const int balance = GetBalance();
  if (value > balance) return false;
  SetBalance(balance - value);
  onBalanceChanged.Invoke();
  return true;
}

}  // namespace flow
