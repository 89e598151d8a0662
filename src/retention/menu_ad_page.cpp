// MenuAdPage: the picture fades in in real time, so a paused game still shows it.
#include "retention/menu_ad_page.h"

#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/tween/tween.h"
#include "retention/framework_link.h"
#include "support/timer.h"

void MenuAdPage::Awake() {
  instance.Publish(this);
  if (tp::GameObject* c = Content.get()) c->SetActive(false);
}

void MenuAdPage::Open() {
  tp::Handle<MenuAdPage> self(this);
  Timer::Schedule(this, retention::FrameworkLink::Promotion().menuAdDelay, [self] {
    if (MenuAdPage* page = self.get()) page->showMenuAd();
  });
}

void MenuAdPage::showMenuAd() {
  if (tp::GameObject* c = Content.get()) c->SetActive(true);
  if (tp::Image* img = MenuAdImg.get()) {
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
  const std::string link = retention::FrameworkLink::Promotion().MenuAdLinkTo;
  tp::Log::Info("MenuAdLink=" + link);
  if (!link.empty()) tp::services::Os::OpenURL(link);
  Close();
}

void MenuAdPage::Close() {
  if (!IsOpen()) return;
  Content->SetActive(false);
  retention::FrameworkLink::RunMenuPageActions();
}
