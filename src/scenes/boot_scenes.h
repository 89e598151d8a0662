// The start-up scene (0): the splash that makes the persistent GameMaster and fades to the home screen.
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

void RegisterBootScenes(tp::SceneManager& scenes);

}  // namespace scenes
