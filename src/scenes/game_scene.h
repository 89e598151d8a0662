// The game screen (build index 4): header, counters, the board on its tray and the bottom bar of buttons.
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

void RegisterGameScene(tp::SceneManager& scenes);

}  // namespace scenes
