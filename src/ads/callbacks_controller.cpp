// CallbacksController: credits framework coin grants to the game's balance, the welcome gift only once.
#include "ads/callbacks_controller.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"

namespace ads {

void CallbacksController::AddCoins(int coins, ads::RewardDescType rewardDescType, ads::RewardType rewardType) {
  const bool welcomeGift =
      rewardType == ads::RewardType::WelcomeGift || rewardDescType == ads::RewardDescType::WelcomeGift;
  // The credit and the mark that the welcome gift was paid are one write: a kill pays it once or not yet.
  tp::PrefsTransaction write;
  if (welcomeGift && tp::PlayerPrefs::GetInt(kWelcomeGiftCreditedKey, 0) == 1) {
    tp::Log::Info("AddCoins: the welcome gift was credited before; nothing is added");
    return;
  }
  if (Credit(coins) && welcomeGift) tp::PlayerPrefs::SetInt(kWelcomeGiftCreditedKey, 1);
}

void CallbacksController::AddCoins(int coins) { Credit(coins); }

void CallbacksController::Promise(int coins) {
  if (coins <= 0) return;
  const int promised = tp::PlayerPrefs::GetIntInRange(kPromisedKey, 0, INT_MAX, 0);
  tp::PlayerPrefs::SetInt(kPromisedKey, coins > INT_MAX - promised ? INT_MAX : promised + coins);
}

int CallbacksController::PayPromised(int coins) {
  tp::PrefsTransaction write;
  const int promised = tp::PlayerPrefs::GetIntInRange(kPromisedKey, 0, INT_MAX, 0);
  const int paying = std::min(coins, promised);
  if (paying <= 0 || !Credit(paying)) return 0;  // nothing credited: the promise stays for the next start
  if (paying == promised) tp::PlayerPrefs::DeleteKey(kPromisedKey);
  else tp::PlayerPrefs::SetInt(kPromisedKey, promised - paying);
  return paying;
}

void CallbacksController::Start() {
  if (tp::PlayerPrefs::HasKey(kPromisedKey)) {
    tp::Log::Info("AddCoins: paying what an earlier run promised");
    PayPromised(INT_MAX);
  }
}

bool CallbacksController::Credit(int coins) {
  if (coins <= 0) {
    tp::Log::Warning("AddCoins: " + std::to_string(coins) + " is no grant; nothing is added");
    return false;
  }
  if (!creditCoins) {
    tp::Log::Warning("AddCoins: the game takes no grants; " + std::to_string(coins) + " rubies not added");
    return false;
  }
  creditCoins(coins);
  tp::Log::Info("AddCoins: " + std::to_string(coins) + " rubies added successfully");
  return true;
}

}  // namespace ads
