// The level editor scene (build index 5): controls, the editor board, its buttons, palette and hint panel.
#pragma once

#include "platform/engine/scene_manager.h"

namespace scenes {

void RegisterEditorScene(tp::SceneManager& scenes);

}  // namespace scenes
