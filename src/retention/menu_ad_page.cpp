// MenuAdPage: waits its turn on the screen that asked, then fades the picture in in real time, so a paused game
// still shows it.
#include "retention/menu_ad_page.h"

#include <functional>

#include "ads/ad_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/tween/tween.h"
#include "retention/framework_link.h"
#include "retention/retention_pages.h"

void MenuAdPage::Awake() {
  instance.Publish(this);
  if (tp::GameObject* c = Content.get()) c->SetActive(false);
}

void MenuAdPage::Open() {
  tp::Engine* engine = tp::Engine::current();
  tp::GameObject* screen = engine ? engine->scenes().activeRoot() : nullptr;
  askedBy_ = tp::Handle<tp::GameObject>(screen);
  askedOnAScreen_ = screen != nullptr;
  StartSequence(ShowWhenFree(++opening_));
}

bool MenuAdPage::AskingScreenLeft() const { return askedOnAScreen_ && !askedBy_; }

// Only plain values cross into the sequence: what it waits for lives on the page.
tp::Sequence MenuAdPage::ShowWhenFree(int opening) {
  co_await tp::Wait(retention::FrameworkLink::Settings().menuAdDelay);
  // One pop-up at a time: a gift or a dialog that came first is answered before the picture shows. The
  // predicate is built under a name: GCC 12 releases a closure written inside the co_await twice.
  std::function<bool()> free = [this, opening] {
    return opening != opening_ || AskingScreenLeft() || !retention::ScreenBusy();
  };
  co_await tp::WaitUntil(std::move(free));
  if (opening != opening_) co_return;
  if (AskingScreenLeft()) {
    tp::Log::Info("menu ad: the menu was left before it showed");
    co_return;
  }
  showMenuAd();
}

void MenuAdPage::showMenuAd() {
  if (tp::GameObject* c = Content.get()) c->SetActive(true);
  if (tp::Image* img = MenuAdImg.get()) {
    if (const AdManager* ads = AdManager::instance.get(); ads && ads->MenuAdTexture) img->SetSprite(ads->MenuAdTexture);
    img->SetOpacity(0);
    tp::Handle<tp::Image> target(img);
    tp::Tween::Stop(img->gameObject());
    tp::Tween::ValueTo(img->gameObject(), {.from = 0,
                                           .to = 1,
                                           .time = kFadeTime,
                                           .ease = tp::Ease::Linear,
                                           .ignoreTimeScale = true,
                                           .onUpdate = [target](float a) {
                                             if (tp::Image* i = target.get()) i->SetOpacity(a);
                                           }});
  }
  if (tp::GameObject* close = CloseBtn.get()) {
    tp::Tween::Stop(close);
    close->SetLocalScale({1, 1, 1});
    tp::Tween::ScaleFrom(close, {.x = 0, .y = 0, .time = 0.4f, .delay = kCloseDelay, .ease = tp::Ease::Spring});
  }
}

void MenuAdPage::MenuAdClick() {
  const std::string link = retention::FrameworkLink::Configs().MenuAdLinkTo;
  if (link.empty()) return;  // a picture without a link: nothing to open, the page stays
  tp::Log::Info("MenuAdLink=" + link);
  tp::services::Os::OpenURL(link);
  Close();
}

void MenuAdPage::Close() {
  if (!IsOpen()) return;
  Content->SetActive(false);
  retention::FrameworkLink::RunMenuPageActions();
}
