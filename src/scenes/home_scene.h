// The home screen (build index 1): title, the play button for the continue point, the mode buttons, and the
// settings panel with the music and sound switches.
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

void RegisterHomeScene(tp::SceneManager& scenes);

}  // namespace scenes
