// Questions about the retention pop-ups as a group.
#pragma once

namespace tp {
class GameObject;
}

namespace retention {

// True while any reward or retention pop-up of the current scene shows.
bool AnyPageOpen();

// True while the home screen's settings panel, which is not a dialog, is open in the scene of `anyObject`, and
// in the frame whose back key closed it.
bool SettingsPanelOpen(const tp::GameObject* anyObject);

// True while the active screen shows something the player is busy with: a dialog, a reward or retention
// pop-up, or the home screen's settings panel; or while the screen is changing. A pop-up that offers itself
// waits until none is up.
bool ScreenBusy();

}  // namespace retention
