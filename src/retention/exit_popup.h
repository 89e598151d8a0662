// ExitPopUp: the pop-up the back key toggles on the home screen; its yes button sends the game to the background
// and ends it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/image.h"
#include "support/popup_page.h"

class ExitPopUp : public support::PopUpPage {
 public:
  static inline tp::InstanceRef<ExitPopUp> instance;

  tp::Handle<tp::GameObject> PopUp_Ad_Landscape, PopUp_Ad_Portrait, PopUp_NoAd;
  tp::Handle<tp::Image> ExitAdImg_L, ExitAdImg_P;
  bool isNativeExtiOpened = false;
  bool IsOpen() const override { return isNativeExtiOpened; }
  std::function<void()> BackKeyAction() override { return [this] { NoClick(); }; }

  void Update() override;
  void YesClick();
  void NoClick();
  void SetExitAdTexture();
  void ExitAdClick();
  // Opens the plain variant, or closes whichever shows; what the back key does.
  void Toggle();

  void OnEnable() override;
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  void HideAll();
};
