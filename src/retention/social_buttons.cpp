// SocialBtnsController: the rotation position is stored, so each appearance goes on from the last.
#include "retention/social_buttons.h"

#include "platform/store/player_prefs.h"

using retention::SocialNetwork;

namespace retention {

const char* SocialBtnsController::UsedKey(SocialNetwork network) { return ads::InfoOf(network).usedKey; }

bool SocialBtnsController::Used(SocialNetwork network) {
  // Any stored text other than "false" counts as visited; a missing key doesn't.
  return tp::PlayerPrefs::GetString(UsedKey(network), "false") != "false";
}

// The order has to match the SocialNetwork values, because GetBtnDisplay picks from this array by
// BtnType.
std::array<tp::GameObject*, SocialBtnsController::kNetworks> SocialBtnsController::Buttons() const {
  return {FacebookBtn.get(), YoutubeBtn.get(), TwitterBtn.get(), InstagramBtn.get()};
}

void SocialBtnsController::OnEnable() {
  instance.Publish(this);
  Open();
}

void SocialBtnsController::Open() {
  // Activating the object already runs the whole of Open through OnEnable. Going on after that
  // would advance the stored rotation twice for one appearance.
  if (!gameObject()->activeSelf()) {
    gameObject()->SetActive(true);  // runs Open again through OnEnable
    return;
  }
  const std::pair<tp::Text*, int> labels[] = {{FBCoinsTxt.get(), FBRewardCoins},
                                              {YoutubeCoinsTxt.get(), YoutubeRewardCoins},
                                              {TwitterCoinsTxt.get(), TwitterRewardCoins},
                                              {InstagramCoinsTxt.get(), InstagramRewardCoins}};
  for (const auto& [label, coins] : labels)
    if (label) label->SetText(std::to_string(coins));
  BtnType = StoredRotation();
  hideAllBtns();
  GetBtnDisplay();
}

int SocialBtnsController::StoredRotation() { return tp::PlayerPrefs::GetIntInRange(kRotationKey, 0, kNetworks, 0); }

void SocialBtnsController::hideAllBtns() {
  for (tp::GameObject* b : Buttons())
    if (b) b->SetActive(false);
}

void SocialBtnsController::GetBtnDisplay() {
  hideAllBtns();
  bool anyUnvisited = false;
  for (int i = 0; i < kNetworks; ++i) anyUnvisited |= !Used(static_cast<SocialNetwork>(i));
  // With every network visited no button shows, and the stored position stays as it was.
  if (!anyUnvisited) return;
  // Within four advances an unvisited network is met.
  for (int step = 0; step <= kNetworks; ++step) {
    // Five passes cover the worst case. From a stored 4 with only Instagram unvisited, the first
    // pass wraps to 0 and the next four test 0, 1, 2 and 3.
    BtnType = StoredRotation();
    if (BtnType >= 0 && BtnType < kNetworks && !Used(static_cast<SocialNetwork>(BtnType))) {
      if (tp::GameObject* b = Buttons()[static_cast<size_t>(BtnType)]) b->SetActive(true);
      // Stored as soon as the button shows, so the next call starts at the following network even
      // if this one was never tapped. After Instagram this writes 4, which the next call wraps to
      // 0.
      tp::PlayerPrefs::SetInt(kRotationKey, BtnType + 1);
      return;
    }
    int next = BtnType + 1;
    if (next > kNetworks - 1 || next < 0) next = 0;
    tp::PlayerPrefs::SetInt(kRotationKey, next);
  }
}

tp::GameObject* SocialBtnsController::ShownButton() const {
  for (tp::GameObject* b : Buttons())
    if (b && b->activeSelf()) return b;
  return nullptr;
}

// The display is refreshed after the follow, so a visit recorded by then moves the button on.
void SocialBtnsController::Click(SocialNetwork network, int coins) {
  retention::FrameworkLink::SocialFollow(network, coins);
  GetBtnDisplay();
}

}  // namespace retention
