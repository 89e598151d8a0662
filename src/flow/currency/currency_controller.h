// CurrencyController: the one currency balance (rubies), stored encrypted and flushed at every change, with
// notices for labels and effects.
#pragma once

#include "platform/engine/event.h"

namespace flow {

class CurrencyController {
 public:
  static constexpr const char* CURRENCY = "ruby";  // the currency's name in messages
  static constexpr int DEFAULT_CURRENCY = 10;      // the balance before anything was stored
  // A second copy of the balance, written with it: the balance known good when the first cannot be read.
  static constexpr const char* kKnownGoodKey = "coins_known_good";

  // After every credit and every successful debit.
  static inline tp::Event<> onBalanceChanged;
  // After every credit, with the amount credited.
  static inline tp::Event<int> onBallanceIncreased;

  // The stored balance, never below 0. A new player (neither copy stored) has DEFAULT_CURRENCY; a balance that
  // cannot be read gives the known-good copy, and 0 when that cannot be read either.
  static int GetBalance();
  // Stores the value as it is (and its known-good copy); no notice is sent.
  static void SetBalance(int value);
  // Adds `value` (a negative amount is refused, logged; a sum past the largest int stops there).
  static void CreditBalance(int value);
  // Takes `value` when the balance covers it; false (nothing changes, no notice) when it does not or when
  // `value` is negative.
  static bool DebitBalance(int value);
};

}  // namespace flow
