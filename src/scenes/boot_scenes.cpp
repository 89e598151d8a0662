#include "scenes/boot_scenes.h"

#include "flow/splash_controller.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/services/os.h"
#include "platform/ui/button.h"
#include "scenes/common_prefabs.h"
#include "scenes/layout_kit.h"
#include "support/c_utils.h"
#include "support/screen_fader.h"
#include "support/toast.h"

namespace scenes {
namespace {

constexpr tp::Vec2 kCanvas{tp::Camera::kCanvasWidth, tp::Camera::kCanvasHeight};

tp::GameObject* MakeCanvas(tp::GameObject& root) {
  tp::GameObject* canvas = layout::Node(&root, "Canvas", kCanvas);
  layout::Picture(canvas, "Background", "ui/background", kCanvas);
  return canvas;
}

// The fader lives on a persistent object, so the fade-in can run after the next scene has loaded.
void EnsurePersistentFader() {
  if (ScreenFader::instance) return;
  tp::Engine* engine = tp::Engine::current();
  if (!engine) return;
  tp::GameObject* master = engine->persistentRoot().Find("GameMaster");
  if (!master) master = engine->persistentRoot().CreateChild("GameMaster");
  master->AddChild(prefabs::MakeScreenFader());
}

void BuildStartup(tp::GameObject& root) {
  EnsurePersistentFader();
  tp::GameObject* canvas = MakeCanvas(root);
  layout::Picture(canvas, "Motif", "ui/title_motif", {560, 560}, {0, 120});
  layout::Label(canvas, "Title", tp::services::Os::ProductName(), 120, {680, 160}, {0, 120}, true);
  layout::Label(canvas, "Tagline", "Join the start to the goal", 34, {680, 60}, {0, -10}, false,
                tp::Text::HAlign::Center, layout::colors::kTextMuted);
  canvas->AddComponent<SplashController>()->nextScene = kHome;
}

void BuildHome(tp::GameObject& root) {
  tp::GameObject* canvas = MakeCanvas(root);
  tp::GameObject* home = layout::Node(canvas, "Home", kCanvas);
  layout::Label(home, "Title", tp::services::Os::ProductName(), 110, {680, 150}, {0, 360}, true);
  auto play = layout::MakeButton(home, "PlayButton", "ui/button_round_primary", {220, 220}, {0, 0}, "", "ui/icon_play");
  play.button->onClick.AddListener([] {
    tp::Engine* engine = tp::Engine::current();
    if (engine && engine->scenes().Has(4)) CUtils::LoadScene(4, true);
    else Toast::Show("The board is on its way", 2);
  });
  canvas->AddChild(prefabs::MakeToast());
}

}  // namespace

void RegisterBootScenes(tp::SceneManager& scenes) {
  scenes.Register(kStartup, "Startup", BuildStartup);
  scenes.Register(kHome, "Home", BuildHome);
}

}  // namespace scenes
