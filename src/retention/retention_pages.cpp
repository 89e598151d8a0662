// The retention pop-ups as a group: each one is asked through its instance.
#include "retention/retention_pages.h"

#include "flow/dialogs/dialog_controller.h"
#include "flow/screens/home_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "retention/coins_added_popup.h"
#include "retention/daily_gift_page.h"
#include "retention/menu_ad_page.h"
#include "retention/gift_box_popup.h"
#include "retention/offline_earnings_page.h"
#include "retention/rate_page.h"
#include "retention/share_page.h"
#include "retention/watch_to_unlock_popup.h"
#include "retention/welcome_gift_page.h"
#include "support/screen_fader.h"

namespace retention {

bool AnyPageOpen() {
  if (DailyGiftPage* p = DailyGiftPage::Instance.get(); p && p->IsOpen()) return true;
  if (OfflineEarningsPage* p = OfflineEarningsPage::Instance.get(); p && p->IsOpen()) return true;
  if (WelcomeGiftPage* p = WelcomeGiftPage::instance.get(); p && p->IsOpen()) return true;
  if (GiftBoxPopUp* p = GiftBoxPopUp::instance.get(); p && p->IsOpen()) return true;
  if (CoinsAddedPopUp* p = CoinsAddedPopUp::instance.get(); p && p->IsOpen()) return true;
  if (WatchToUnlockPopUp* p = WatchToUnlockPopUp::instance.get(); p && p->IsOpen()) return true;
  if (RatePage* p = RatePage::instance.get(); p && p->IsOpen()) return true;
  if (SharePage* p = SharePage::instance.get(); p && p->IsOpen()) return true;
  if (MenuAdPage* p = MenuAdPage::instance.get(); p && p->IsOpen()) return true;
  return false;
}

bool SettingsPanelOpen(const tp::GameObject* anyObject) {
  const tp::GameObject* root = anyObject;
  while (root && root->parent()) root = root->parent();
  HomeController* home = root ? root->GetComponentInChildren<HomeController>() : nullptr;
  tp::GameObject* panel = home ? home->_gSeetingsObj.get() : nullptr;
  // A back key that has just closed the panel still counts: that press was the panel's.
  return (panel && panel->activeInHierarchy()) || (home && home->TookBackKeyThisFrame());
}

bool ScreenBusy() {
  // The fader blocks touches from the start of a scene change until the new screen has faded in.
  if (ScreenFader* fader = ScreenFader::instance.get(); fader && fader->blocker && fader->blocker->enabled())
    return true;
  if (DialogController* dialogs = DialogController::instance.get(); dialogs && dialogs->IsDialogShowing()) return true;
  if (AnyPageOpen()) return true;
  tp::Engine* engine = tp::Engine::current();
  tp::GameObject* scene = engine ? engine->scenes().activeRoot() : nullptr;
  return scene && SettingsPanelOpen(scene);
}

}  // namespace retention
