// The game screen (build index 4): header, counters, the board on its tray and the bottom bar of buttons.
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

constexpr int kGame = 4;

void RegisterGameScene(tp::SceneManager& scenes);

}  // namespace scenes
