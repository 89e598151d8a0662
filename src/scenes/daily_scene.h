// The daily puzzle's screen (build index screens::kDaily).
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

void RegisterDailyScene(tp::SceneManager& scenes);

}  // namespace scenes
