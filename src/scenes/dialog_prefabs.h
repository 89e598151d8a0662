// Layouts of the dialogs: a centred card with a rounded title band over the dimming overlay, each dialog's
// buttons wired as the scene editor would, and the controller that holds them as templates.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/game_object.h"

namespace scenes::prefabs {

// The full-screen dimming picture behind the dialogs; off until a dialog opens.
std::unique_ptr<tp::GameObject> MakeDialogOverlay();

// A DialogController with the templates of every dialog below, indexed by DialogType.
std::unique_ptr<tp::GameObject> MakeDialogController();
std::vector<tp::Template> StandardDialogTemplates();

// Adds the overlay and then the controller to `canvas`, so dialogs draw over the overlay (and whatever
// follows them, such as the toast, over both).
void AddDialogs(tp::GameObject* canvas);

std::unique_ptr<tp::GameObject> MakeOkDialog();
std::unique_ptr<tp::GameObject> MakeYesNoDialog();
std::unique_ptr<tp::GameObject> MakePauseDialog();
std::unique_ptr<tp::GameObject> MakeQuitGameDialog();
std::unique_ptr<tp::GameObject> MakeRateDialog();
std::unique_ptr<tp::GameObject> MakeWinDialog();
std::unique_ptr<tp::GameObject> MakeSkipLevelDialog();

}  // namespace scenes::prefabs
