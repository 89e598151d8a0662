/*
 * Passes the scene manager to the register function of each of the seven scenes: start-up, home,
 * world, level, game, editor and daily, in that order, one call after another.
 */
#include "app/application.h"
#include "scenes/daily_scene.h"
#include "scenes/editor_scene.h"
#include "scenes/game_scene.h"
#include "scenes/home_scene.h"
#include "scenes/level_scene.h"
#include "scenes/startup_scene.h"
#include "scenes/world_scene.h"

namespace app {

void RegisterScenes(tp::SceneManager& scenes) {
  scenes::RegisterStartupScene(scenes);
  scenes::RegisterHomeScene(scenes);
  scenes::RegisterWorldScene(scenes);
  scenes::RegisterLevelScene(scenes);
  scenes::RegisterGameScene(scenes);
  scenes::RegisterEditorScene(scenes);
  scenes::RegisterDailyScene(scenes);
}

}  // namespace app
