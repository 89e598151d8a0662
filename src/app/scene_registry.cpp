#include "app/application.h"
#include "scenes/boot_scenes.h"
#include "scenes/game_scene.h"

namespace app {

void RegisterScenes(tp::SceneManager& scenes) {
  scenes::RegisterBootScenes(scenes);
  scenes::RegisterGameScene(scenes);
}

}  // namespace app
