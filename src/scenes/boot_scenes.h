// The start-up scene (0) and a first screen (1) that prove the whole stack until the real screens land.
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

constexpr int kStartup = 0;
constexpr int kHome = 1;

void RegisterBootScenes(tp::SceneManager& scenes);

}  // namespace scenes
