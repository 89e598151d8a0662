// MenuAdPage: a full-screen picture advertising another game, shown once per session on the menu; its close
// button appears late, and a tap on the picture opens the game's link. It lives on the framework's canvas, over
// every screen, but shows only on the screen that asked for it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/sequence.h"
#include "platform/ui/image.h"
#include "support/popup_page.h"

class MenuAdPage : public support::PopUpPage {
 public:
  static inline tp::InstanceRef<MenuAdPage> instance;
  static constexpr float kFadeTime = 1, kCloseDelay = 2.5f;

  // What shows and hides; the page's own object stays active so its delayed opening can run.
  tp::Handle<tp::GameObject> Content;
  tp::Handle<tp::Image> MenuAdImg;
  tp::Handle<tp::GameObject> CloseBtn;

  // Shows the page after the configured delay, once nothing else is up on the screen that asked; a screen left
  // before then gets no page.
  void Open();
  void showMenuAd();
  void MenuAdClick();
  void Close();
  void SetMenuAdTexture() {}
  bool IsOpen() const override { return Content && Content->activeSelf(); }
  std::function<void()> BackKeyAction() override { return WhenTappable(CloseBtn, [this] { Close(); }); }
  support::PageName Name() const override { return support::PageName::MenuAd; }
  bool OpenByName() override {
    Open();
    return true;
  }

  void Awake() override;
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  tp::Sequence ShowWhenFree(int opening);
  bool AskingScreenLeft() const;
  tp::Handle<tp::GameObject> askedBy_;  // the screen that asked for the page (its scene's root)
  bool askedOnAScreen_ = false;
  int opening_ = 0;  // a newer opening replaces a waiting one
};
