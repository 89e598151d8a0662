// GiftBoxPopUp: the box opens into the coins-added pop-up once the video was watched to its reward.
#include "retention/gift_box_popup.h"

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "retention/coins_added_popup.h"
#include "retention/framework_link.h"
#include "retention/popup_motion.h"

// A rewarded video is traded for one random coin amount. Open shows the box and numbers the offer,
// ContinueBtnClick ties its callback to that number, and a rewarded callback closes the box before
// handing the drawn amount to the coins-added pop-up.
int GiftBoxPopUp::Draw(const std::vector<int>& coins) {
  if (coins.empty()) return 0;
  return coins[static_cast<size_t>(tp::Random::Range(0, static_cast<int>(coins.size())))];
}

void GiftBoxPopUp::Awake() {
  instance.Publish(this);
  gameObject()->SetActive(false);
}

void GiftBoxPopUp::Open() {
  tp::Log::Info("----------- giftbox open");
  ++opening_;
  gameObject()->SetActive(true);
  retention::FlyIn(PopUp.get(), {0, 0, 0}, {0, 1000});
  retention::PopUpFrom(NoThanksBtn.get(), 1.5f);
}

void GiftBoxPopUp::ContinueBtnClick() {
  retention::FrameworkLink::ShowRewardVideo(
      tp::WhileAlive(this, [opening = opening_](GiftBoxPopUp& box, bool rewarded) {
        // Open and Close both bump the counter, so a late video cannot pay for another offer:
        // asked at 1, closed at 2, reopened at 3, its callback finds 1 != 3 and stops.
        if (!rewarded || box.opening_ != opening || !box.IsOpen()) return;
        tp::Log::Info("------ GiftBox Watched video successfully");
        // Closing first also makes a repeated callback fail the check above.
        box.Close();
        const std::vector<int> coins = retention::FrameworkLink::Configs().GiftBoxCoinsList;
        if (coins.empty()) {
          tp::Log::Error("GiftBox: the configuration lists no gift amounts; nothing to give");
          return;
        }
        if (CoinsAddedPopUp* added = CoinsAddedPopUp::instance.get())
          added->Open(Draw(coins), retention::RewardDescType::Gift);
      }));
}

void GiftBoxPopUp::Close() {
  ++opening_;
  gameObject()->SetActive(false);
}
