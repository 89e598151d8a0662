// SharePage: drops in from above; its close button appears late.
#include "retention/share_page.h"

#include "platform/store/player_prefs.h"
#include "retention/framework_link.h"
#include "retention/popup_motion.h"

namespace retention {

void SharePage::Awake() {
  instance.Publish(this);
  gameObject()->SetActive(false);
}

void SharePage::Open() {
  gameObject()->SetActive(true);
  retention::FlyIn(PopUp.get(), {0, 0, 0}, {0, 1000});
  retention::PopUpFrom(CloseBtn.get(), 2.5f);
}

void SharePage::ShareClick() {
  // The flag is written on the click itself, before the framework is called, so it records that
  // sharing was started and doesn't depend on how the share ends.
  tp::PlayerPrefs::SetString(kSharedKey, "true");
  retention::FrameworkLink::FacebookShare(0);
  Close();
}

}  // namespace retention
