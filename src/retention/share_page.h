// SharePage: the share pop-up; sharing is recorded and handed to the framework, nothing is granted.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "support/popup_page.h"

// Stays published while hidden, because closing only deactivates the object; the instance is
// withdrawn when it is destroyed.
class SharePage : public support::PopUpPage {
 public:
  static inline tp::InstanceRef<SharePage> instance;
  static constexpr const char* kSharedKey = "IsFBShared";

  tp::Handle<tp::GameObject> PopUp;
  tp::Handle<tp::GameObject> CloseBtn;
  tp::Handle<tp::Text> Desc;

  void Open();
  void ShareClick();
  void Close() { gameObject()->SetActive(false); }
  bool IsOpen() const override { return gameObject()->activeSelf(); }
  // Open brings the close button in after 2.5 s. Until it has started to grow, WhenTappable
  // returns an empty action, so the back key can't close the page sooner than a tap could.
  std::function<void()> BackKeyAction() override { return WhenTappable(CloseBtn, [this] { Close(); }); }
  support::PageName Name() const override { return support::PageName::Share; }
  bool OpenByName() override {
    Open();
    return true;
  }

  void Awake() override;
  void OnDestroy() override { instance.Withdraw(this); }
};
