// Pieces the home, world and level screens share: the canvas with its background, round icon buttons, the
// header with a back button, and the GameMaster template hooked to a screen controller.
#pragma once

#include <string>

#include "flow/screens/base_controller.h"
#include "scenes/layout_kit.h"

namespace scenes::menu {

inline constexpr tp::Vec2 kCanvas{720, 1280};
inline constexpr float kRoundSide = 112;
inline constexpr float kHeaderY = 556;

// "Canvas" (720x1280) with its "Background" picture.
tp::GameObject* MakeCanvas(tp::GameObject& root);

// A round secondary button carrying a 64-unit icon a little above its centre, where the face is.
layout::ButtonParts RoundIconButton(tp::GameObject* parent, const std::string& name, const std::string& icon,
                                    tp::Vec2 position);

struct Header {
  tp::GameObject* object = nullptr;
  layout::ButtonParts back;
  tp::Text* title = nullptr;
  tp::Text* subtitle = nullptr;
};
// "Header": "BackButton" at the upper left, "Title" and a muted "Subtitle" under it.
Header MakeHeader(tp::GameObject* parent, const std::string& title, const std::string& subtitle);

// Makes `button` a ButtonGotoScene to `sceneIndex` through the fade, also taken by the back key while no
// dialog is showing.
void AddBackJump(tp::GameObject* button, int sceneIndex);

// Sets what every screen controller gets from the scene: the GameMaster template, its music and canvas.
void SetUpController(flow::BaseController& controller, tp::GameObject* canvas, flow::Music::Type music);

// The name of a mode for titles: "Star" -> "Star mode".
std::string ModeTitle(const std::string& mode);

}  // namespace scenes::menu
