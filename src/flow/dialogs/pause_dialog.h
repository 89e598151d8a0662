// PauseDialog: the game screen's pause card; its buttons (resume, replay, home) are MyButton components.
#pragma once

#include "flow/dialogs/dialog.h"

class PauseDialog : public Dialog {};
