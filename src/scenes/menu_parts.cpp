// Shared pieces of the menu screens.
#include "scenes/menu_parts.h"

#include "flow/buttons/button_goto_scene.h"
#include "scenes/game_master_prefab.h"

using flow::BaseController;
using flow::ButtonGotoScene;
using flow::Music;

namespace scenes::menu {

tp::GameObject* MakeCanvas(tp::GameObject& root) {
  tp::GameObject* canvas = layout::Node(&root, "Canvas", kCanvas);
  layout::Picture(canvas, "Background", "ui/background", kCanvas);
  return canvas;
}

layout::ButtonParts RoundIconButton(tp::GameObject* parent, const std::string& name, const std::string& icon,
                                    tp::Vec2 position) {
  auto parts = layout::MakeButton(parent, name, "ui/button_round", {kRoundSide, kRoundSide}, position, "", icon);
  // The icon's size and place are set once the button exists, and the step is skipped when no icon
  // came back.
  if (parts.icon) {
    parts.icon->gameObject()->SetSize({64, 64});
    parts.icon->gameObject()->SetLocalPosition({0, 2, 0});
  }
  return parts;
}

Header MakeHeader(tp::GameObject* parent, const std::string& title, const std::string& subtitle) {
  Header h;
  h.object = layout::Node(parent, "Header", {720, 200}, {0, kHeaderY});
  // Positions count from the header's centre, so the 112-unit button spans -342 to -230 and stays
  // 18 units inside the 720-wide canvas.
  h.back = RoundIconButton(h.object, "BackButton", "ui/icon_back", {-286, 0});
  h.title = layout::Label(h.object, "Title", title, 52, {440, 70}, {0, 8}, true);
  h.subtitle = layout::Label(h.object, "Subtitle", subtitle, 28, {440, 40}, {0, -50}, false,
                             tp::Text::HAlign::Center, tp::theme::kTextMuted);
  return h;
}

void AddBackJump(tp::GameObject* button, int sceneIndex) {
  // The tap and the back key share one component, so both lead to the same scene through the same
  // fade.
  auto* jump = button->AddComponent<ButtonGotoScene>();
  jump->sceneIndex = sceneIndex;
  jump->useScreenFader = true;
  jump->useKeyCode = true;
  jump->keyCode = tp::Key::Back;
}

void SetUpController(BaseController& controller, tp::GameObject* canvas, Music::Type music) {
  // The maker function itself is stored, not called: no GameMaster is built here, and the
  // controller only learns how to get one.
  controller.gameMaster = prefabs::MakeGameMaster;
  controller.music = music;
  controller.canvasRt = canvas;
}

std::string ModeTitle(const std::string& mode) { return mode + " mode"; }

}  // namespace scenes::menu
