// HomeController: the home screen: the play button that resumes the continue point, the two mode buttons,
// the settings panel and the privacy link.
#pragma once

#include <string>

#include "flow/screens/base_controller.h"
#include "platform/engine/camera.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace flow {

class HomeController : public BaseController {
 public:
  // The index each mode button passes to OnClick.
  static constexpr int CLASSIC = 1;
  static constexpr int STAR = 2;
  static constexpr int FACEBOOK = 3;

  // The play button's slide: 5 world units, in canvas units.
  static constexpr float kSlide = 5 * tp::Camera::kUnitsPerWorldUnit;
  static constexpr float kSlideTime = 0.4f;
  static constexpr float kSlideDelay = 0.4f;

  tp::Handle<tp::GameObject> playButton;
  tp::Handle<tp::Image> playIcon;
  tp::SpritePtr starIcon;
  tp::SpritePtr classicIcon;
  tp::Handle<tp::GameObject> _gSeetingsObj;
  // Names the continue point under the play button (may be left empty).
  tp::Handle<tp::Text> continueLabel;
  // The card inside the settings panel, slid in when the panel opens (may be left empty).
  tp::Handle<tp::GameObject> settingsCard;

  // The page the home screen reports when it starts.
  static constexpr ads::PageType kPage = ads::PageType::Menu;
  std::optional<ads::PageType> BannerPage() const override { return kPage; }

  void Start() override;
  // The back key closes the settings panel, as it closes a dialog.
  void Update() override;

  // CLASSIC or STAR: that mode becomes current and the world list opens; every index clicks.
  void OnClick(int index);
  // Resumes the continue point on the game screen.
  void OnPlayClick();
  void OnSettingsCLick(bool _status);
  bool SettingsShowing() const { return _gSeetingsObj && _gSeetingsObj->activeSelf(); }
  // The back key of this frame closed the settings panel (so nothing else on home answers it too).
  bool TookBackKeyThisFrame() const { return backKeyFrame_ == tp::Time::frameCount(); }
  void OnPrivacyClick();

  // "Star · World 1 · Level 3" for the continue point.
  static std::string ContinueText();
  // The continue point names a level of the game (after the last world it points past the end).
  static bool ContinuePointIsPlayable();

 private:
  tp::Vec3 settingsCardHome_{};
  long long backKeyFrame_ = -1;
};

}  // namespace flow
