// ButtonQuitGame: the quit.
#include "flow/buttons/button_quit_game.h"

#include "platform/services/os.h"

namespace flow {

void ButtonQuitGame::OnButtonClick() {
  // The base call comes first, so the sound is requested before quitting.
  MyButton::OnButtonClick();
  tp::services::Os::Quit();
}

}  // namespace flow
