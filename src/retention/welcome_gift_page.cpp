// WelcomeGiftPage: the gift is paid once, and the page marks itself offered as it opens.
#include "retention/welcome_gift_page.h"

#include "ads/ad_manager.h"
#include "flow/currency/currency_controller.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "retention/claim_page.h"
#include "retention/framework_link.h"
#include "retention/popup_motion.h"

bool WelcomeGiftPage::IsDue() { return tp::PlayerPrefs::GetInt(kOfferedKey, 0) == 0; }

void WelcomeGiftPage::Awake() {
  instance.Publish(this);
  gameObject()->SetActive(false);
}

void WelcomeGiftPage::Open() {
  tp::Log::Info("----------- welcomegift open");
  paid_ = false;
  if (tp::Text* amount = RewardTxt.get())
    amount->SetText(std::to_string(retention::FrameworkLink::Settings().WelcomeGiftReward));
  gameObject()->SetActive(true);
  if (tp::GameObject* b = ClaimBtn.get())
    if (auto* button = b->GetComponent<tp::Button>()) button->SetInteractable(true);
  retention::FlyIn(PopUp.get(), {0, 0, 0}, {0, 1000});
}

bool WelcomeGiftPage::OpenByName() {
  if (!IsDue()) return false;
  Open();
  return true;
}

void WelcomeGiftPage::claimBtnClick() {
  if (paid_) return;
  paid_ = true;
  // Told what reached the balance: a gift credited before (the page offered again after a kill) says nothing.
  int credited = 0;
  const int listener =
      CurrencyController::onBallanceIncreased.AddListener([&credited](int coins) { credited += coins; });
  {
    // The gift and the mark that it was offered are one write: a kill before it offers the gift again.
    tp::PrefsTransaction write;
    retention::FrameworkLink::AddCoins(retention::FrameworkLink::Settings().WelcomeGiftReward,
                                       retention::RewardDescType::WelcomeGift, retention::RewardType::WelcomeGift);
    tp::PlayerPrefs::SetInt(kOfferedKey, 1);
  }
  CurrencyController::onBallanceIncreased.RemoveListener(listener);
  if (credited > 0) retention::FrameworkLink::ShowToast(std::to_string(credited) + AdManager::kRubiesAddedSuffix);
  if (tp::GameObject* b = ClaimBtn.get())
    if (auto* button = b->GetComponent<tp::Button>()) button->SetInteractable(false);
  Close();
}

void WelcomeGiftPage::Close() {
  if (!gameObject()->activeSelf()) return;
  // Marked when the player is done with it: a start killed while the page showed offers it again.
  tp::PlayerPrefs::SetInt(kOfferedKey, 1);
  tp::PlayerPrefs::Save();
  gameObject()->SetActive(false);
  retention::FrameworkLink::LoadFirstScene();
}
