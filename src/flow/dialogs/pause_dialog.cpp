// PauseDialog: holds the game screen from the moment it shows until it closes or is replaced.
#include "flow/dialogs/pause_dialog.h"

#include "flow/main_controller.h"

namespace flow {

void PauseDialog::Show() {
  Dialog::Show();
  if (isShowing) Hold(true);
}

void PauseDialog::Close() {
  if (isShowing) Hold(false);
  Dialog::Close();
}

void PauseDialog::OnDestroy() { Hold(false); }

void PauseDialog::Hold(bool hold) {
  if (holding_ == hold) return;
  MainController* game = MainController::instance.get();
  if (!game) return;
  holding_ = hold;
  game->SetPaused(hold);
}

}  // namespace flow
