// The level grid (build index 3): 5 x 12 level squares in a scrolling window under a header with a back button.
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

void RegisterLevelScene(tp::SceneManager& scenes);

}  // namespace scenes
