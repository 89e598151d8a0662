// PopUpBackKey: the pop-ups drawn last are on top; each names the button the back key stands for.
#include "retention/popup_back_key.h"

#include <functional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/ui/selectable.h"
#include "retention/coins_added_popup.h"
#include "retention/daily_gift_page.h"
#include "retention/exit_popup.h"
#include "retention/gift_box_popup.h"
#include "retention/menu_ad_page.h"
#include "retention/offline_earnings_page.h"
#include "retention/rate_page.h"
#include "retention/share_page.h"
#include "retention/watch_to_unlock_popup.h"
#include "retention/welcome_gift_page.h"
#include "support/back_key.h"

namespace retention {
namespace {

struct OpenPopUp {
  const tp::GameObject* object;
  std::function<void()> close;  // empty: no way out but a claim, or not yet
};

// The button takes a tap now: showing, grown in (a late button starts at zero size) and interactable.
bool Available(const tp::Handle<tp::GameObject>& handle) {
  const tp::GameObject* button = handle.get();
  if (!button || !button->activeInHierarchy()) return false;
  for (const tp::GameObject* o = button; o; o = o->parent())
    if (o->localScale().x <= 0 || o->localScale().y <= 0) return false;
  const auto* control = button->GetComponent<tp::Selectable>();
  return !control || control->IsInteractable();
}

template <class Page>
std::function<void()> If(const tp::Handle<tp::GameObject>& button, Page* page, void (Page::*action)()) {
  if (!Available(button)) return {};
  return [page, action] { (page->*action)(); };
}

std::vector<OpenPopUp> OpenPopUps() {
  std::vector<OpenPopUp> open;
  if (DailyGiftPage* p = DailyGiftPage::Instance.get(); p && p->IsOpen())
    open.push_back({p->gameObject(), If<ClaimPage>(p->CloseBtn, p, &ClaimPage::Close)});
  if (OfflineEarningsPage* p = OfflineEarningsPage::Instance.get(); p && p->IsOpen())
    open.push_back({p->gameObject(), {}});
  if (WelcomeGiftPage* p = WelcomeGiftPage::instance.get(); p && p->IsOpen()) open.push_back({p->gameObject(), {}});
  if (GiftBoxPopUp* p = GiftBoxPopUp::instance.get(); p && p->IsOpen())
    open.push_back({p->gameObject(), If(p->NoThanksBtn, p, &GiftBoxPopUp::NoThanksBtnClick)});
  if (CoinsAddedPopUp* p = CoinsAddedPopUp::instance.get(); p && p->IsOpen()) open.push_back({p->gameObject(), {}});
  if (WatchToUnlockPopUp* p = WatchToUnlockPopUp::instance.get(); p && p->IsOpen()) {
    // The offer's "No thanks", or the success panel's Continue.
    std::function<void()> close = If(p->NoThanksBtn, p, &WatchToUnlockPopUp::Close);
    if (!close) close = If(p->ContinueBtn, p, &WatchToUnlockPopUp::ContinueBtnClick);
    open.push_back({p->gameObject(), close});
  }
  if (RatePage* p = RatePage::instance.get(); p && p->IsOpen())
    open.push_back({p->gameObject(), If(p->CloseBtn, p, &RatePage::Close)});
  if (SharePage* p = SharePage::instance.get(); p && p->IsOpen())
    open.push_back({p->gameObject(), If(p->CloseBtn, p, &SharePage::Close)});
  if (MenuAdPage* p = MenuAdPage::instance.get(); p && p->IsOpen())
    open.push_back({p->gameObject(), If(p->CloseBtn, p, &MenuAdPage::Close)});
  if (ExitPopUp* p = ExitPopUp::instance.get(); p && p->isNativeExtiOpened)
    open.push_back({p->gameObject(), [p] { p->NoClick(); }});
  return open;
}

// Where `o` comes in the drawing order: the active screen first, then the objects kept across screens; within
// a tree, children after their parent and in their order.
std::vector<int> DrawPlace(const tp::GameObject* o) {
  std::vector<int> place;
  for (; o->parent(); o = o->parent()) place.insert(place.begin(), o->GetSiblingIndex());
  tp::Engine* engine = tp::Engine::current();
  place.insert(place.begin(), engine && o == &engine->persistentRoot() ? 1 : 0);
  return place;
}

// One answer per frame of one engine.
struct Answered {
  const tp::Engine* engine = nullptr;
  long long frame = -1;
  bool popUpUp = false;
};
Answered answered;

}  // namespace

bool PopUpsAnswerBackKey() {
  if (!tp::Input::GetKeyDown(tp::Key::Back)) return false;
  const tp::Engine* engine = tp::Engine::current();
  if (answered.engine == engine && answered.frame == tp::Time::frameCount()) return answered.popUpUp;
  std::vector<OpenPopUp> open = OpenPopUps();
  answered = {engine, tp::Time::frameCount(), !open.empty()};
  if (open.empty()) return false;
  const OpenPopUp* top = &open.front();
  for (const OpenPopUp& p : open)
    if (DrawPlace(p.object) > DrawPlace(top->object)) top = &p;
  if (top->close) top->close();
  return true;
}

}  // namespace retention

void PopUpBackKey::OnEnable() {
  instance.Publish(this);
  back_key::SetOverlayAnswer(&retention::PopUpsAnswerBackKey);
}

void PopUpBackKey::OnDestroy() {
  instance.Withdraw(this);
  if (!instance) back_key::SetOverlayAnswer(nullptr);
}

void PopUpBackKey::Update() { retention::PopUpsAnswerBackKey(); }
