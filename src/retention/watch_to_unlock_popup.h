// WatchToUnlockPopUp: offers one locked upgrade item for a rewarded video, rotating through the items that are
// still locked, and shows a success panel once one was unlocked.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "support/popup_page.h"

class WatchToUnlockPopUp : public support::PopUpPage {
 public:
  static inline tp::InstanceRef<WatchToUnlockPopUp> instance;
  static constexpr const char* kUnlockedPrefix = "Devareved_";
  static constexpr const char* kRotationKey = "CurrentUpgradeIndex";
  static constexpr const char* kSingleWatchKey = "UpgradeSingleItemWatch";
  static constexpr float kCaptionFadeDelay = 2, kCaptionFadeTime = 2;

  tp::Handle<tp::GameObject> PopUp;
  // Its first child holds the caption.
  tp::Handle<tp::GameObject> NoThanksBtn;
  tp::Handle<tp::GameObject> WatchTounlockPop;
  tp::Handle<tp::GameObject> CongratulationsPop;
  // The success panel's way out.
  tp::Handle<tp::GameObject> ContinueBtn;
  // Renders the previews; may be left empty.
  tp::Handle<tp::GameObject> Upgrades_N_Camera;
  bool IsShowUnlockedPop = false;
  // One preview per entry of UnlockUpgradeIndexs, in the same order.
  std::vector<tp::Handle<tp::GameObject>> AllUpgrades;
  std::vector<int> UnlockUpgradeIndexs;
  int SelectedUpgradeIndex = 0;

  static std::string UnlockedKey(int item) { return kUnlockedPrefix + std::to_string(item); }
  bool IsAllUpgradesUnLocked() const;
  // Moves the stored rotation on to the next locked item and returns its position; -1 when none is locked.
  int GetLockedUpgradeIndex();
  void ShowUpgrade();
  void FadeIn();

  void Open();
  void WatchToUnlockBtnClick();
  void ContinueBtnClick() { Close(); }
  void Close();
  bool IsOpen() const override { return gameObject()->activeSelf(); }
  // The offer's "No thanks", or the success panel's Continue.
  std::function<void()> BackKeyAction() override {
    if (auto close = WhenTappable(NoThanksBtn, [this] { Close(); })) return close;
    return WhenTappable(ContinueBtn, [this] { ContinueBtnClick(); });
  }
  support::PageName Name() const override { return support::PageName::WatchToUnlock; }
  bool OpenByName() override {
    Open();
    return true;
  }

  void Awake() override;
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  bool IsUnlocked(int position) const;
  void SetCaptionOpacity(float alpha);
  int opening_ = 0;
};
