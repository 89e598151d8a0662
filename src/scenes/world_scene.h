// The world list (build index 2): four world cards with progress and locks under a header with a back button.
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

void RegisterWorldScene(tp::SceneManager& scenes);

}  // namespace scenes
