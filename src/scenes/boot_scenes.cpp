// The start-up scene's layout: the product name over the title motif while the GameMaster is made.
#include "scenes/boot_scenes.h"

#include "flow/screens/game_master.h"
#include "flow/screens/scene_index.h"
#include "flow/splash_controller.h"
#include "platform/services/os.h"
#include "scenes/game_master_prefab.h"
#include "scenes/menu_parts.h"

namespace scenes {
namespace {

void BuildStartup(tp::GameObject& root) {
  // The fader lives on the persistent GameMaster, so the fade-in can run after the next scene has loaded.
  GameMaster::Ensure(prefabs::MakeGameMaster);
  tp::GameObject* canvas = menu::MakeCanvas(root);
  layout::Picture(canvas, "Motif", "ui/title_motif", {560, 560}, {0, 120});
  layout::Label(canvas, "Title", tp::services::Os::ProductName(), 120, {680, 160}, {0, 120}, true);
  layout::Label(canvas, "Tagline", "Join the start to the goal", 34, {680, 60}, {0, -10}, false,
                tp::Text::HAlign::Center, layout::colors::kTextMuted);
  canvas->AddComponent<SplashController>()->nextScene = screens::kHome;
}

}  // namespace

void RegisterBootScenes(tp::SceneManager& scenes) { scenes.Register(screens::kStartup, "Startup", BuildStartup); }

}  // namespace scenes
