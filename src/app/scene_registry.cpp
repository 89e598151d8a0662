#include "app/application.h"
#include "scenes/boot_scenes.h"

namespace app {

void RegisterScenes(tp::SceneManager& scenes) { scenes::RegisterBootScenes(scenes); }

}  // namespace app
