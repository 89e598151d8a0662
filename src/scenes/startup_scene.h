// The start-up scene (0): the monetization framework's persistent object with its loading screen and toast,
// and the GameMaster; the framework then loads the home screen in the background.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace scenes {

void RegisterStartupScene(tp::SceneManager& scenes);

// The framework's object: AdManager, CallbacksController, ToastHandler, FullScreenController, DevelopmentOnly,
// the loading screen, the framework's pop-up pages and the toast; made under `parent` (the persistent root)
// and woken at once.
tp::GameObject* MakeFramework(tp::GameObject* parent);


}  // namespace scenes
