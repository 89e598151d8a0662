// CallbacksController: credits framework coin grants to the game's balance, the welcome gift only once.
#include "ads/callbacks_controller.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"

// Filters welcome-gift grants through a stored flag, then passes the amount to the one-argument
// overload, which checks it and calls the game's creditCoins. Either argument alone marks a grant
// as the welcome gift.
void CallbacksController::AddCoins(int coins, ads::RewardDescType rewardDescType, ads::RewardType rewardType) {
  if (rewardType == ads::RewardType::WelcomeGift || rewardDescType == ads::RewardDescType::WelcomeGift) {
    if (tp::PlayerPrefs::GetInt(kWelcomeGiftCreditedKey, 0) == 1) {
      tp::Log::Info("AddCoins: the welcome gift was credited before; nothing is added");
      return;
    }
    tp::PlayerPrefs::SetInt(kWelcomeGiftCreditedKey, 1);
  }
  AddCoins(coins);
}

void CallbacksController::AddCoins(int coins) {
  if (coins <= 0) {
    tp::Log::Warning("AddCoins: " + std::to_string(coins) + " is no grant; nothing is added");
    return;
  }
  // An unset creditCoins would throw std::bad_function_call when called, so the grant ends in a
  // warning instead.
  if (!creditCoins) {
    tp::Log::Warning("AddCoins: the game takes no grants; " + std::to_string(coins) + " rubies not added");
    return;
  }
  creditCoins(coins);
  tp::Log::Info("AddCoins: " + std::to_string(coins) + " rubies added successfully");
}
