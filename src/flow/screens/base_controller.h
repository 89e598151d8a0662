// BaseController: what every screen controller does: make the persistent GameMaster, flush the settings,
// play the screen's music, and make room for a banner.
#pragma once

#include "flow/music.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class BaseController : public tp::Component {
 public:
  // The persistent object, copied when none exists yet.
  tp::Template gameMaster;
  // The screen's music, played when it starts.
  Music::Type music = Music::Type::None;
  // The screen's root canvas, and the area lifted above a banner (it spans its parent).
  tp::Handle<tp::GameObject> canvasRt;
  tp::Handle<tp::GameObject> affectedByAd;

  // The device's dots per inch, for the banner's height (160: one pixel per density-independent pixel).
  static inline float screenDpi = 160;
  static constexpr float kBannerDp = 50;

  // Visible: `affectedByAd` is drawn so that its lower edge sits the height of a 50 dp banner above its
  // parent's lower edge while its upper edge and horizontal centre stay; its content shrinks evenly with it, so
  // nothing near the bottom (buttons, the board) is left under the banner. Hidden: the area is as it was.
  void OnBannerChanged(bool visible);
  bool bannerLifted() const { return lifted_; }

  // Subclasses that override these call the base first.
  void OnEnable() override;
  void OnDisable() override;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  // A loaded banner is visible at the bottom of the screen.
  static bool BannerShowing();
  // Makes or gives back the banner's room; while a finger is down, once it is up, so the screen does not move
  // away under a tap or a drag in progress.
  void FollowBanner();
  bool lifted_ = false;
  tp::Vec3 restPosition_{}, restScale_{1, 1, 1};
  int bannerListener_ = 0;
};
