// RatePage and RateBtnHandler: "IsRated" is the one record; the store page opens through the OS service.
#include "retention/rate_page.h"

#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "retention/framework_link.h"
#include "retention/popup_motion.h"

namespace retention {

namespace {

// An empty handle is skipped, so a page may leave any of its objects unset.
void SetActive(const tp::Handle<tp::GameObject>& o, bool on) {
  if (tp::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

// A missing key reads as not rated, and only the exact text "true" counts.
bool RatePage::IsRated() { return tp::PlayerPrefs::GetString(kRatedKey, "false") == "true"; }

std::string RatePage::StoreAddress() { return "market://details?id=" + tp::services::Os::ApplicationId(); }

void RatePage::Awake() {
  instance.Publish(this);
  gameObject()->SetActive(false);
}

// Clears what an earlier opening left: no star is lit and neither ending is offered until
// StarClick picks one.
void RatePage::Open() {
  gameObject()->SetActive(true);
  for (const auto& star : FillStars) SetActive(star, false);
  SetActive(RateBtn, false);
  SetActive(ThankYouBtn, false);
  retention::FlyIn(PopUp.get(), {0, 0, 0}, {0, 1000});
}

// May run several times per opening. Both endings are hidden first, because a new choice can
// switch from one to the other: 3 stars show ThankYouBtn, 4 show RateBtn.
void RatePage::StarClick(int StarCount) {
  SetActive(RateBtn, false);
  SetActive(ThankYouBtn, false);
  // Stars above the choice are left as they are: a lower choice after a higher one keeps the higher lit.
  for (int i = 0; i < StarCount && i < static_cast<int>(FillStars.size()); ++i) {
    SetActive(FillStars[static_cast<size_t>(i)], true);
    // Each star starts 0.04 s after the one before it, so the first has no delay and the fifth
    // waits 0.16 s.
    if (tp::GameObject* s = FillStars[static_cast<size_t>(i)].get()) retention::PopUpFrom(s, 0.04f * i, 0.35f);
  }
  const tp::Handle<tp::GameObject>& next = StarCount >= kStoreStars ? RateBtn : ThankYouBtn;
  SetActive(next, true);
  retention::PopUpFrom(next.get(), 0, 0.4f);
}

// Both endings call this first, so the record is saved before the store opens or a listener hears
// of the rating.
void RatePage::MarkRated() {
  tp::PlayerPrefs::SetString(kRatedKey, "true");
  tp::PlayerPrefs::Save();
}

void RatePage::ThankYouClick() {
  MarkRated();
  RateSuccessCallBack.Invoke();
  Close();
}

void RatePage::RateClick() {
  MarkRated();
  tp::services::Os::OpenURL(StoreAddress());
  RateSuccessCallBack.Invoke();
  Close();
}

void RatePage::Close() { gameObject()->SetActive(false); }

// Subscribed only while enabled. The id kept in listener_ is what OnDisable needs to remove this
// same listener.
void RateBtnHandler::OnEnable() {
  listener_ = RatePage::RateSuccessCallBack.AddListener(tp::WhileAlive(this, &RateBtnHandler::SuccessCallBack));
}

void RateBtnHandler::OnDisable() { RatePage::RateSuccessCallBack.RemoveListener(listener_); }

// On a game already rated the click listener is never added, so the button is inert as well as
// greyed.
void RateBtnHandler::Start() {
  if (RatePage::IsRated()) {
    SetInteractable(false);
    return;
  }
  SetInteractable(true);
  if (auto* button = gameObject()->GetComponent<tp::Button>()) {
    button->onClick.AddListener(tp::WhileAlive(this, &RateBtnHandler::RateClicked));
  }
}

void RateBtnHandler::RateClicked() { retention::FrameworkLink::ShowRatePopUp(); }
void RateBtnHandler::SuccessCallBack() { SetInteractable(false); }
void RateBtnHandler::FailCallBack() { SetInteractable(true); }

void RateBtnHandler::SetInteractable(bool on) {
  if (auto* button = gameObject()->GetComponent<tp::Button>()) button->SetInteractable(on);
}

}  // namespace retention
