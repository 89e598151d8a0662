// RateDialog: invites the player to rate the game in the store.
#pragma once

#include "flow/dialogs/dialog.h"

namespace flow {

class RateDialog : public Dialog {
 public:
  // Opens the store page; the dialog stays open.
  void OnYesClick();
  void OnNoClick();
};

}  // namespace flow
