// BaseController: what every screen controller does: make the persistent GameMaster, flush the settings,
// play the screen's music, and make room for a banner.
#pragma once

#include <optional>

#include "ads/ad_types.h"
#include "flow/music.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/sequence.h"

namespace flow {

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
  // The page this screen reports to the ad layer, whose banner entry says whether a banner comes here; none:
  // the screen reports no page of its own and keeps what the page before it wanted.
  virtual std::optional<ads::PageType> BannerPage() const { return std::nullopt; }

  // Subclasses that override these call the base first.
  void OnEnable() override;
  void OnDisable() override;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  // A loaded banner is visible at the bottom of the screen.
  static bool BannerShowing();
  // A banner shows or is on its way here: the room stays held for it, so nothing moves when it arrives.
  bool WantsBannerRoom() const;
  // No finger is down and no touch waits to be delivered: the screen may move without a tap landing elsewhere.
  static bool PointerIdle();
  // Makes or gives back the banner's room as WantsBannerRoom says, at once while the pointer is idle, else as
  // soon as it is; and keeps watching a room held for a banner that has not come yet.
  void FollowBanner();
  tp::Sequence FollowUntilSettled();
  bool following_ = false;
  bool lifted_ = false;
  tp::Vec3 restPosition_{}, restScale_{1, 1, 1};
  int bannerListener_ = 0;
};

}  // namespace flow
