// CallbacksController: the hook through which the monetization layer hands granted coins to the game; the game
// credits them to its ruby balance through `creditCoins`.
#pragma once

#include <functional>

#include "ads/ad_types.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

class CallbacksController : public tp::Component {
 public:
  static inline tp::InstanceRef<CallbacksController> instance;

  // Filled in by the game: credits `coins` to the balance the player sees.
  std::function<void(int coins)> creditCoins;

  // Settings key: the welcome gift was credited (it is paid once per install).
  static constexpr const char* kWelcomeGiftCreditedKey = "WelcomeGiftCredited";
  // Settings key: rubies earned and promised for a moment later (a follow reward) but not yet credited.
  static constexpr const char* kPromisedKey = "CoinsPromised";

  // Stores a promise of `coins`, written with whatever earned them when the caller holds a transaction.
  static void Promise(int coins);
  // Credits up to `coins` of what is promised and takes it off the promise, in one write; answers what it credited.
  int PayPromised(int coins);

  virtual void AddCoins(int coins, ads::RewardDescType rewardDescType, ads::RewardType rewardType);
  void AddCoins(int coins);

  void OnEnable() override { instance.Publish(this); }
  // A promise a kill cut short is kept at the next start.
  void Start() override;
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  // True when `coins` reached the balance.
  bool Credit(int coins);
};
