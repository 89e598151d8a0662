// GotoScene: the jump and its key.
#include "flow/buttons/goto_scene.h"

#include "flow/dialogs/dialog_controller.h"
#include "platform/ui/image.h"
#include "support/back_key.h"
#include "support/c_utils.h"
#include "support/screen_fader.h"

using support::CUtils;
using support::ScreenFader;
namespace back_key = support::back_key;

namespace flow {

bool GotoScene::KeyJumpWanted(bool useKeyCode, tp::Key keyCode) {
  if (!useKeyCode || !tp::Input::GetKeyDown(keyCode)) return false;
  if (keyCode == tp::Key::Back && back_key::OverlayTookIt()) return false;
  if (DialogController* c = DialogController::instance.get()) {
    if (c->IsDialogShowing()) return false;
    if (keyCode == tp::Key::Back && c->TookBackKeyThisFrame()) return false;
  }
  // A second press while the screen fades out would start a second load.
  if (ScreenFader* f = ScreenFader::instance.get(); f && f->blocker && f->blocker->enabled()) return false;
  return true;
}

void GotoScene::LoadScene() { CUtils::LoadScene(sceneIndex, useScreenFader); }

void GotoScene::Update() {
  if (KeyJumpWanted(useKeyCode, keyCode)) LoadScene();
}

}  // namespace flow
