// WatchToUnlockPopUp: the rotation is stored, so each offer shows the next item still locked.
#include "retention/watch_to_unlock_popup.h"

#include <climits>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "retention/framework_link.h"
#include "retention/popup_motion.h"
#include "support/timer.h"

using support::Timer;

namespace retention {

namespace {

void SetActive(const tp::Handle<tp::GameObject>& o, bool on) {
  if (tp::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

void WatchToUnlockPopUp::Awake() {
  instance.Publish(this);
  IsShowUnlockedPop = false;
  gameObject()->SetActive(false);
}

// Takes a position in UnlockUpgradeIndexs, not the upgrade index stored there, and doesn't check
// the range; callers must pass a valid one.
bool WatchToUnlockPopUp::IsUnlocked(int position) const {
  return tp::PlayerPrefs::GetInt(UnlockedKey(UnlockUpgradeIndexs[static_cast<size_t>(position)]), 0) != 0;
}

// An empty list counts as all unlocked, so Open then shows no offer.
bool WatchToUnlockPopUp::IsAllUpgradesUnLocked() const {
  for (int i = 0; i < static_cast<int>(UnlockUpgradeIndexs.size()); ++i)
    if (!IsUnlocked(i)) return false;
  return true;
}

// Steps forward before testing and stores each position it tries. With three items and a stored 2,
// it wraps to 0; if that one is unlocked, it stores and tests 1. Returns -1 when nothing is locked
// or the list is empty.
int WatchToUnlockPopUp::GetLockedUpgradeIndex() {
  const int count = static_cast<int>(UnlockUpgradeIndexs.size());
  // At most one full turn: with every item unlocked there is nothing to offer.
  for (int step = 0; step < count; ++step) {
    int position = tp::PlayerPrefs::GetIntInRange(kRotationKey, -1, INT_MAX - 1, -1) + 1;
    if (position >= count || position < 0) position = 0;
    tp::PlayerPrefs::SetInt(kRotationKey, position);
    if (!IsUnlocked(position)) return position;
  }
  return -1;
}

void WatchToUnlockPopUp::ShowUpgrade() {
  SetActive(Upgrades_N_Camera, true);
  // Also covers the -1 that GetLockedUpgradeIndex gives when it finds nothing.
  if (SelectedUpgradeIndex >= 0 && SelectedUpgradeIndex < static_cast<int>(AllUpgrades.size()))
    SetActive(AllUpgrades[static_cast<size_t>(SelectedUpgradeIndex)], true);
}

void WatchToUnlockPopUp::Open() {
  // The second condition matters when the reward unlocked the last item: everything is unlocked by
  // then, but the congratulations must still show.
  if (IsAllUpgradesUnLocked() && !IsShowUnlockedPop) return;
  // Numbers each opening. Delayed callbacks capture the number and do nothing once it has changed,
  // so an old timer can't fade in the caption of a later opening.
  ++opening_;
  gameObject()->SetActive(true);
  SetActive(WatchTounlockPop, false);
  SetActive(CongratulationsPop, false);
  for (const auto& preview : AllUpgrades) SetActive(preview, false);
  // SelectedUpgradeIndex is left alone on this path, so the congratulations show the item just
  // unlocked; only a new offer advances the rotation.
  if (IsShowUnlockedPop) {
    tp::PlayerPrefs::SetInt(kSingleWatchKey, 1);
    SetActive(CongratulationsPop, true);
    ShowUpgrade();
  } else {
    SetActive(WatchTounlockPop, true);
    SelectedUpgradeIndex = GetLockedUpgradeIndex();
    ShowUpgrade();
    if (tp::GameObject* b = NoThanksBtn.get()) {
      tp::Tween::Stop(b);
      tp::Tween::ScaleFrom(b, {.x = 0, .y = 0, .time = 0.5f, .delay = 0.5f, .ease = tp::Ease::Spring});
    }
  }
  retention::FlyIn(PopUp.get(), {0, 0, 0}, {0, 1000});
  // The way out is there from the start but only becomes readable after a while.
  SetCaptionOpacity(0);
  Timer::Schedule(this, kCaptionFadeDelay, tp::WhileAlive(this, [opening = opening_](WatchToUnlockPopUp& p) {
                    if (p.opening_ == opening) p.FadeIn();
                  }));
}

// Fades the button's first child rather than the button itself; a button without children is left
// as it is.
void WatchToUnlockPopUp::FadeIn() {
  tp::GameObject* b = NoThanksBtn.get();
  if (!b || b->childCount() == 0) return;
  tp::Tween::ValueTo(b->GetChild(0), {.from = 0,
                                      .to = 1,
                                      .time = kCaptionFadeTime,
                                      .ease = tp::Ease::Linear,
                                      .onUpdate = tp::WhileAlive(this, &WatchToUnlockPopUp::SetCaptionOpacity)});
}

void WatchToUnlockPopUp::SetCaptionOpacity(float alpha) {
  tp::GameObject* b = NoThanksBtn.get();
  if (!b || b->childCount() == 0) return;
  if (auto* g = b->GetChild(0)->GetComponent<tp::Graphic>()) g->SetOpacity(alpha);
}

void WatchToUnlockPopUp::WatchToUnlockBtnClick() {
  tp::Log::Info("---- MenuWatchVideo Click");
  // The answer may come long after the click. It counts only if rewarded, in the same opening,
  // with the page still open and nothing yet unlocked: if the click was in opening 5, Close makes
  // it 6 and the reward is ignored.
  retention::FrameworkLink::ShowRewardVideo(
      tp::WhileAlive(this, [opening = opening_](WatchToUnlockPopUp& p, bool rewarded) {
        if (!rewarded || p.opening_ != opening || !p.IsOpen() || p.IsShowUnlockedPop) return;
        const int pos = p.SelectedUpgradeIndex;
        if (pos < 0 || pos >= static_cast<int>(p.UnlockUpgradeIndexs.size())) return;
        // The unlock and the mark that the offer was taken are one write, made before the success panel shows.
        tp::PrefsTransaction write;
        tp::PlayerPrefs::SetInt(UnlockedKey(p.UnlockUpgradeIndexs[static_cast<size_t>(pos)]), 1);
        p.IsShowUnlockedPop = true;
        // Must stay within the scope of `write`, because Open stores kSingleWatchKey as part of
        // the same transaction.
        p.Open();
      }));
}

void WatchToUnlockPopUp::Close() {
  // Makes a pending caption fade or video answer from this opening stale.
  ++opening_;
  SetActive(Upgrades_N_Camera, false);
  gameObject()->SetActive(false);
}

}  // namespace retention
