// CurrencyController: reads and writes the balance through CPlayerPrefs under PrefKeys::CURRENCY.
#include "flow/currency/currency_controller.h"

#include <limits>
#include <string>

#include "flow/c_player_prefs.h"
#include "flow/prefs.h"
#include "platform/engine/log.h"

int CurrencyController::GetBalance() { return CPlayerPrefs::GetInt(PrefKeys::CURRENCY, DEFAULT_CURRENCY); }

void CurrencyController::SetBalance(int value) {
  CPlayerPrefs::SetInt(PrefKeys::CURRENCY, value);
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
