// PauseDialog: the game screen's pause card; its buttons (resume, replay, home) are MyButton components. While
// it is open (also behind a dialog shown over it) the board and the screen's timers stand still.
#pragma once

#include "flow/dialogs/dialog.h"

namespace flow {

class PauseDialog : public Dialog {
 public:
  void Show() override;
  void Close() override;
  void OnDestroy() override;

 private:
  void Hold(bool hold);

  bool holding_ = false;
};

}  // namespace flow
