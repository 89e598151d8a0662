// The pop-up pages the ad manager opens, filled in by the layer that builds them; an empty slot means that
// page is not part of the game yet.
#pragma once

#include <functional>

namespace ads {

struct AdPages {
  std::function<void()> OpenMenuAdPage;
  std::function<void()> OpenRatePage;
  std::function<void()> OpenSharePage;
  std::function<void()> OpenGiftBox;
  std::function<void()> OpenWatchToUnlock;
  std::function<void()> ShowSocialBtns;
  std::function<void()> HideSocialBtns;
  // Opens the first launch's gift over the loading screen; true when it opened, and then its closing loads the
  // first scene instead of the start-up doing so at once.
  std::function<bool()> OpenStartupGift;
};

}  // namespace ads
