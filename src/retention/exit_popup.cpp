// ExitPopUp: stays active to watch the back key; its variants are what shows and hides.
#include "retention/exit_popup.h"

#include "ads/ad_manager.h"
#include "flow/dialogs/dialog_controller.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "retention/framework_link.h"
#include "retention/popup_motion.h"
#include "retention/retention_pages.h"
#include "support/back_key.h"

void ExitPopUp::OnEnable() {
  instance.Publish(this);
  HideAll();
}

void ExitPopUp::HideAll() {
  for (const auto* variant : {&PopUp_Ad_Landscape, &PopUp_Ad_Portrait, &PopUp_NoAd})
    if (tp::GameObject* o = variant->get()) o->SetActive(false);
}

void ExitPopUp::Update() {
  if (!tp::Input::GetKeyDown(tp::Key::Back)) return;
  // The topmost pop-up answers first; this one too while it shows (back then closes it as Stay does).
  if (back_key::OverlayTookIt()) return;
  // A dialog or the settings panel answers the back key itself.
  if (DialogController* d = DialogController::instance.get(); d && (d->IsDialogShowing() || d->TookBackKeyThisFrame()))
    return;
  if (retention::SettingsPanelOpen(gameObject())) return;
  Toggle();
}

void ExitPopUp::Toggle() {
  HideAll();
  if (isNativeExtiOpened) {
    isNativeExtiOpened = false;
    return;
  }
  if (tp::GameObject* o = PopUp_NoAd.get()) {
    o->SetActive(true);
    if (tp::GameObject* card = o->Find("Card")) retention::FlyIn(card, {0, 0, 0}, {0, 1000}, 0.4f);
  }
  isNativeExtiOpened = true;
}

void ExitPopUp::NoClick() {
  HideAll();
  isNativeExtiOpened = false;
}

void ExitPopUp::YesClick() {
  tp::PlayerPrefs::Save();
  tp::services::Os::SendToBackground();
  tp::services::Os::Quit();
}

void ExitPopUp::SetExitAdTexture() {
  const AdManager* ads = AdManager::instance.get();
  if (!ads || ads->M_Ad_Configs.IsAdsOn != 1) return;
  tp::Image* target = ads->b_IslandScape ? ExitAdImg_L.get() : ExitAdImg_P.get();
  if (target && ads->ExitAdTexture) target->SetSprite(ads->ExitAdTexture);
}

void ExitPopUp::ExitAdClick() {
  const std::string link = retention::FrameworkLink::Configs().ExitAdLinkTo;
  if (link.empty()) return;
  tp::Log::Info("ExitadLink=" + link);
  tp::services::Os::OpenURL(link);
}
