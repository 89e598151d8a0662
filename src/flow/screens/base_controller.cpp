// BaseController: the start-up steps shared by every screen.
#include "flow/screens/base_controller.h"

#include "flow/c_player_prefs.h"
#include "flow/screens/common_const.h"
#include "flow/screens/game_master.h"
#include "platform/engine/camera.h"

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

void BaseController::OnBannerChanged(bool visible) {
  if (!visible) return;
  tp::GameObject* area = affectedByAd.get();
  tp::GameObject* canvas = canvasRt.get();
  const float screenHeight = static_cast<float>(tp::Camera::main().windowHeight());
  if (!area || !canvas || screenHeight <= 0) return;
  const float h = canvas->size().y / screenHeight * (screenDpi * kBannerDp / 160);

  // The parent's lower-left corner in the parent's frame; the area keeps its upper-right corner.
  tp::Vec2 parentMin{}, areaMin{}, areaMax{};
  if (const tp::GameObject* parent = area->parent()) parentMin = parent->RectMin();
  const tp::Vec3 p = area->localPosition();
  areaMin = tp::Vec2{p.x, p.y} + area->RectMin();
  areaMax = areaMin + area->size();
  const tp::Vec2 newMin{parentMin.x, parentMin.y + h};
  const tp::Vec2 size{areaMax.x - newMin.x, areaMax.y - newMin.y};
  area->SetSize(size);
  area->SetLocalPosition({newMin.x + area->pivot().x * size.x, newMin.y + area->pivot().y * size.y, p.z});
}
