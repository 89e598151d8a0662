// BaseController: the start-up steps shared by every screen.
#include "flow/screens/base_controller.h"

#include "ads/ad_manager.h"
#include "flow/c_player_prefs.h"
#include "flow/screens/common_const.h"
#include "flow/screens/game_master.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/ads_sdk.h"
#include "platform/ui/event_system.h"

using ads::AdManager;

namespace flow {

void BaseController::Awake() {
  if (!GameMaster::instance && gameMaster) GameMaster::Ensure(gameMaster);
  // The tween library works in the canvas plane only; there is no dimension mode to choose.
  CPlayerPrefs::useRijndael(CommonConst::ENCRYPTION_PREFS);
}

void BaseController::Start() {
  CPlayerPrefs::Save();
  if (Music::instance) Music::instance->Play(music);
}

void BaseController::OnApplicationPause(bool /*paused*/) { CPlayerPrefs::Save(); }

void BaseController::OnEnable() {
  // The banner strip belongs to the ad service; a screen only makes room for it.
  bannerListener_ = tp::services::MobileAds::OnBannerChanged().AddListener(
      [this](const tp::services::BannerState&) { FollowBanner(); });
  // Before the screen is first drawn: a banner on its way gets its room now, not when it arrives.
  OnBannerChanged(WantsBannerRoom());
  FollowBanner();
}

bool BaseController::WantsBannerRoom() const {
  if (BannerShowing()) return true;
  return AdManager::instance && AdManager::instance->BannerExpected(BannerPage());
}

bool BaseController::PointerIdle() {
  const tp::EventSystem* events = tp::EventSystem::current();
  return !tp::Input::Pending() && (!events || !events->isPressed());
}

void BaseController::FollowBanner() {
  const bool want = WantsBannerRoom();
  if (want != lifted_ && PointerIdle()) OnBannerChanged(want);
  // Settled: the room matches, and a held room already has its banner.
  const bool settled = want == lifted_ && (!lifted_ || BannerShowing());
  if (settled || following_ || !isActiveAndEnabled()) return;
  following_ = true;
  StartSequence(FollowUntilSettled());
}

tp::Sequence BaseController::FollowUntilSettled() {
  // Each frame: no banner has come to a held room (offline, no fill), or the room waits for a finger to lift.
  for (;;) {
    co_await tp::NextFrame();
    const bool want = WantsBannerRoom();
    if (want != lifted_ && PointerIdle()) OnBannerChanged(want);
    if (want == lifted_ && (!lifted_ || BannerShowing())) break;
  }
  following_ = false;
}

void BaseController::OnDisable() {
  tp::services::MobileAds::OnBannerChanged().RemoveListener(bannerListener_);
  bannerListener_ = 0;
  following_ = false;  // its sequence stops with the screen
}

bool BaseController::BannerShowing() {
  for (const tp::services::BannerState& b : tp::services::MobileAds::Banners())
    if (b.loaded && b.visible && b.position == tp::services::AdPosition::Bottom) return true;
  return false;
}

void BaseController::OnBannerChanged(bool visible) {
  tp::GameObject* area = affectedByAd.get();
  if (!area) return;
  if (!visible) {
    if (!lifted_) return;
    area->SetLocalScale(restScale_);
    area->SetLocalPosition(restPosition_);
    lifted_ = false;
    return;
  }
  tp::GameObject* canvas = canvasRt.get();
  const float screenHeight = static_cast<float>(tp::Camera::main().windowHeight());
  if (!canvas || screenHeight <= 0) return;
  // The strip the ad service draws, in canvas units, shown or on its way (the room is the same either way);
  // the density rule stands in for a service that draws none.
  float h = tp::services::AdOverlay::kBannerHeight;
  if (h <= 0) h = canvas->size().y / screenHeight * (screenDpi * kBannerDp / 160);
  if (!lifted_) {
    restPosition_ = area->localPosition();
    restScale_ = area->localScale();
  }
  // Measured from the resting rect, so a second notice lifts no further.
  const tp::Vec2 size{area->size().x * restScale_.x, area->size().y * restScale_.y};
  const tp::Vec2 pivot = area->pivot();
  const float top = restPosition_.y + (1 - pivot.y) * size.y;
  const float centreX = restPosition_.x + (0.5f - pivot.x) * size.x;
  float parentBottom = -size.y / 2;
  if (const tp::GameObject* parent = area->parent()) parentBottom = parent->RectMin().y;
  const float s = (top - (parentBottom + h)) / size.y;
  if (s <= 0 || s >= 1) return;
  area->SetLocalScale({restScale_.x * s, restScale_.y * s, restScale_.z});
  area->SetLocalPosition({centreX - (0.5f - pivot.x) * size.x * s, top - (1 - pivot.y) * size.y * s, restPosition_.z});
  lifted_ = true;
}

}  // namespace flow
