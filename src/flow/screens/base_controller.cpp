// BaseController: the start-up steps shared by every screen.
#include "flow/screens/base_controller.h"

#include "flow/c_player_prefs.h"
#include "flow/screens/common_const.h"
#include "flow/screens/game_master.h"
#include "platform/engine/camera.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/ads_sdk.h"
#include "platform/ui/event_system.h"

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
  // The banner strip belongs to the ad service; a screen only makes room for it while it shows.
  bannerListener_ = tp::services::MobileAds::OnBannerChanged().AddListener(
      [this](const tp::services::BannerState&) { FollowBanner(); });
  FollowBanner();
}

void BaseController::FollowBanner() {
  tp::EventSystem* events = tp::EventSystem::current();
  if (!events || !events->isPressed()) {
    OnBannerChanged(BannerShowing());
    return;
  }
  tp::Handle<BaseController> self(this);
  events->WhenReleased([self] {
    if (BaseController* c = self.get(); c && c->isActiveAndEnabled()) c->OnBannerChanged(BannerShowing());
  });
}

void BaseController::OnDisable() {
  tp::services::MobileAds::OnBannerChanged().RemoveListener(bannerListener_);
  bannerListener_ = 0;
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
  // The strip the ad service draws, in canvas units; the density rule stands in while it reports none.
  float h = tp::services::AdOverlay::BannerHeight();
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
