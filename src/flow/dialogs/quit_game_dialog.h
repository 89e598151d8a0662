// QuitGameDialog: asks before leaving the game; the quitting itself is done by a ButtonQuitGame on the card.
#pragma once

#include "flow/dialogs/dialog.h"

namespace flow {

class QuitGameDialog : public Dialog {
 public:
  void Start() override { Dialog::Start(); }
  // Nothing: the card's ButtonQuitGame quits.
  void Quit() {}
};

}  // namespace flow
