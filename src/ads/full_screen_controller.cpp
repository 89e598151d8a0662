// FullScreenController: switch to immersive full screen once, a second after start-up.
#include "ads/full_screen_controller.h"

#include "platform/services/os.h"
#include "platform/store/player_prefs.h"

namespace ads {

// Does its work while the stored flag is 0: it leaves immersive full screen, waits delaySeconds of
// unscaled time, then ShowFullScreen switches it on and stores 1, so later enables return at once.
void FullScreenController::OnEnable() {
  if (tp::PlayerPrefs::GetInt(kEnableFullScreenKey, 0) != 0) return;
  if (immersiveDisplay) tp::services::Os::SetFullScreen(false);
  StartSequence([](FullScreenController* self) -> tp::Sequence {
    co_await tp::WaitUnscaled(self->delaySeconds);
    self->ShowFullScreen();
  }(this));
}

void FullScreenController::ShowFullScreen() {
  if (immersiveDisplay) tp::services::Os::SetFullScreen(true);
  tp::PlayerPrefs::SetInt(kEnableFullScreenKey, 1);
}

}  // namespace ads
