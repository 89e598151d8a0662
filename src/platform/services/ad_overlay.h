// AdOverlay: draws what the ad SDK stand-in puts on screen (the full-screen test ad, the rewarded video with
// its countdown, the banner strip) and holds game time and sound while a full-screen ad covers the game.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/services/ads_types.h"

namespace tp {
class GameObject;
class Text;
class Image;
}  // namespace tp

namespace tp::services {

class AdOverlay : public Component {
 public:
  // Seconds (unscaled) before the close button of a full-screen ad appears, as networks do.
  static constexpr double kCloseDelay = 2.0;
  // The standard 320x50 banner at the canvas's scale of about two units per point, on a strip the width of
  // the canvas.
  static constexpr float kBannerWidth = 640, kBannerHeight = 100;

  // The overlay of the running engine, added by the stand-in network the first time it is used.
  static AdOverlay* current();
  // How much of the canvas's bottom a visible banner takes; 0 when no banner shows.
  static float BannerHeight();
  // A full-screen ad covers the game.
  static bool FullScreenShowing();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Matches the drawing to the SDK's state (the network calls it on every change).
  void Sync();

 private:
  void BuildFullScreen(const ShownAd& ad);
  void RemoveFullScreen();
  void SyncBanner();
  void UpdateCountdown();
  void Hold(bool on);

  GameObject* fullScreen_ = nullptr;
  GameObject* closeButton_ = nullptr;
  Text* countdown_ = nullptr;
  Image* progress_ = nullptr;
  GameObject* banner_ = nullptr;
  std::string bannerUnit_;
  std::optional<ShownAd> drawn_;
  double shownFor_ = 0;  // unscaled seconds the full-screen ad has been up
  bool rewardReached_ = false;
  bool holding_ = false;
  float heldTimeScale_ = 1;
};

}  // namespace tp::services
