// The two-way wiring between the ad manager and the retention pages.
#include "scenes/framework_wiring.h"

#include <string>

#include "ads/ad_manager.h"
#include "ads/callbacks_controller.h"
#include "platform/engine/log.h"
#include "retention/framework_link.h"
#include "retention/gift_box_popup.h"
#include "retention/menu_ad_page.h"
#include "retention/rate_page.h"
#include "retention/share_page.h"
#include "retention/social_buttons.h"
#include "retention/watch_to_unlock_popup.h"
#include "retention/welcome_gift_page.h"

using ads::AdManager;
using ads::AdPages;
using ads::CallbacksController;
using retention::GiftBoxPopUp;
using retention::MenuAdPage;
using retention::RatePage;
using retention::SharePage;
using retention::SocialBtnsController;
using retention::WatchToUnlockPopUp;
using retention::WelcomeGiftPage;

namespace scenes {
namespace {

// Opens the page published in `instance`, or says that the current screen has none.
template <class Page>
std::function<void()> Opener(tp::InstanceRef<Page>& instance, const char* name) {
  // The lookup happens at each call, not at wiring time, so a page published later is still found
  // and an absent one gives null. The lambda keeps `instance` by reference and `name` as a bare
  // pointer, so both must outlive the slot; the callers pass class-level instances and string
  // literals.
  return [&instance, name] {
    if (Page* page = instance.get()) page->Open();
    else tp::Log::Info(std::string("the ") + name + " page is not on this screen; nothing opens");
  };
}

}  // namespace

// No page, manager or controller has to exist when this runs, because each lambda looks its object
// up when called. The page slots are plain assignments, so a second call overwrites them instead
// of stacking handlers.
void WireRetentionToFramework() {
  AdPages& pages = AdManager::pages;
  pages.OpenMenuAdPage = Opener(MenuAdPage::instance, "menu cross-promotion");
  pages.OpenRatePage = Opener(RatePage::instance, "rate");
  pages.OpenSharePage = Opener(SharePage::instance, "share");
  pages.OpenGiftBox = Opener(GiftBoxPopUp::instance, "gift box");
  pages.OpenWatchToUnlock = Opener(WatchToUnlockPopUp::instance, "watch-to-unlock");
  pages.ShowSocialBtns = Opener(SocialBtnsController::instance, "social buttons");
  // Hiding while no social buttons are on screen is silent, unlike the logged miss in Opener.
  pages.HideSocialBtns = [] {
    if (SocialBtnsController* b = SocialBtnsController::instance.get()) b->Close();
  };
  // The result tells the manager whether a gift really opened: false when the screen has no gift
  // page or the gift is not due.
  pages.OpenStartupGift = [] {
    WelcomeGiftPage* gift = WelcomeGiftPage::instance.get();
    if (!gift || !WelcomeGiftPage::IsDue()) return false;
    gift->Open();
    return true;
  };

  using retention::FrameworkLink;
  // Read afresh on each request; without a manager the pages get the defaults of RewardSettings.
  FrameworkLink::SetSettingsSource([] {
    retention::RewardSettings s;
    if (AdManager* m = AdManager::instance.get()) {
      s.DailyBonus = m->DailyBonus;
      s.OfflineBonus_Hour = m->OfflineBonus_Hour;
      s.RewardToWatchAnotherVideo = m->RewardToWatchAnotherVideo;
      s.WelcomeGiftReward = m->WelcomeGiftReward;
      s.GiftBoxCoinsList = m->M_Ad_Configs.GiftBoxCoinsList;
    }
    return s;
  });
  // The textures come from the manager itself and their links from its M_Ad_Configs, so one answer
  // mixes both sources.
  FrameworkLink::SetPromotionSource([] {
    retention::PromotionSettings p;
    if (AdManager* m = AdManager::instance.get()) {
      p.IsMenuAdOn = m->M_Ad_Configs.IsMenuAdOn;
      p.IsAdsOn = m->M_Ad_Configs.IsAdsOn;
      p.menuAdDelay = m->menuAdDelay;
      p.b_IslandScape = m->b_IslandScape;
      p.MenuAdTexture = m->MenuAdTexture;
      p.ExitAdTexture = m->ExitAdTexture;
      p.MenuAdLinkTo = m->M_Ad_Configs.MenuAdLinkTo;
      p.ExitAdLinkTo = m->M_Ad_Configs.ExitAdLinkTo;
      p.MgImgList = m->MgImgList;
      p.MgImgLinkList = m->M_Ad_Configs.MgImgLinkList;
      p.MgLinkToList = m->M_Ad_Configs.MgLinkToList;
    }
    return p;
  });
  // With no controller published the coins are not added and not kept for later.
  FrameworkLink::SetCoinHook([](int coins, retention::RewardDescType why, retention::RewardType kind) {
    if (CallbacksController* c = CallbacksController::instance.get())
      c->AddCoins(coins, why, kind);
  });
  FrameworkLink::SetFirstSceneLoader([] {
    if (AdManager* m = AdManager::instance.get()) m->LoadFirstScene();
  });
}

}  // namespace scenes
