// OtherGameController: the rotation is stored and advances even when the picture at the new index is missing.
#include "retention/other_game_controller.h"

#include <climits>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/tween.h"
#include "retention/framework_link.h"

// Each activation moves to the next picture and scales the panel in. With an empty config or
// picture list, or no sprite at the chosen index, control falls through to the last line, which
// hides the panel.
void OtherGameController::OnEnable() {
  // Without the framework there is nothing to promote.
  const AdManager* ads = AdManager::instance.get();
  if (ads && !ads->M_Ad_Configs.MgImgLinkList.empty() && !ads->MgImgList.empty()) {
    const int count = static_cast<int>(ads->MgImgList.size());
    // The key holds the last index shown, and its default of -1 makes the first appearance use 0.
    // Capping the value at INT_MAX - 1 keeps the + 1 from overflowing. With three pictures, a
    // stored 2 becomes 3 and wraps to 0.
    OtherGameIndex = tp::PlayerPrefs::GetIntInRange(kLastShownKey, -1, INT_MAX - 1, -1) + 1;
    if (OtherGameIndex >= count || OtherGameIndex < 0) OtherGameIndex = 0;
    tp::PlayerPrefs::SetInt(kLastShownKey, OtherGameIndex);
    if (const tp::SpritePtr& sprite = ads->MgImgList[static_cast<size_t>(OtherGameIndex)]) {
      if (tp::Image* img = OtherGameImage.get()) img->SetSprite(sprite);
      tp::GameObject* self = gameObject();
      // A tween left from an earlier appearance would compete with the new one for the scale.
      tp::Tween::Stop(self);
      self->SetLocalScale({0, 0, 0});
      tp::Tween::ScaleTo(self, {.scale = tp::Vec3{1, 1, 1}, .time = 1, .delay = 0.3f, .ease = tp::Ease::Spring});
      return;
    }
  }
  gameObject()->SetActive(false);
}

void OtherGameController::MGBtnClick() {
  const std::vector<std::string>& links = retention::FrameworkLink::Configs().MgLinkToList;
  // The index was bounded by MgImgList, while the links are a separate list that may be shorter.
  // Returning here leaves the panel open.
  if (OtherGameIndex < 0 || OtherGameIndex >= static_cast<int>(links.size()) ||
      links[static_cast<size_t>(OtherGameIndex)].empty()) {
    // A picture without a link: nothing to open.
    return;
  }
  const std::string& link = links[static_cast<size_t>(OtherGameIndex)];
  tp::Log::Info("MGBtnClick url=" + link);
  tp::services::Os::OpenURL(link);
  gameObject()->SetActive(false);
}
