// The retention pop-ups as a group: each one is asked through its instance.
#include "retention/retention_pages.h"

#include "flow/dialogs/dialog_controller.h"
#include "flow/screens/home_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "support/popup_page.h"
#include "support/screen_fader.h"

namespace retention {

bool AnyPageOpen() { return support::PopUpPage::AnyOpen(); }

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
