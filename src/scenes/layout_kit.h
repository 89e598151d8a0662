// Small builders the scene layouts use: named objects with an image, a label or a button, placed on the canvas.
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/vec.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace tp {
class Button;
}

namespace scenes::layout {

// An empty object of the given size at `position` (pivot at its centre unless told otherwise).
tp::GameObject* Node(tp::GameObject* parent, const std::string& name, tp::Vec2 size, tp::Vec2 position = {});

// An image from a sprite path such as "ui/panel_card"; `sliced` uses the sprite's 9-slice borders.
tp::Image* Picture(tp::GameObject* parent, const std::string& name, const std::string& sprite, tp::Vec2 size,
                   tp::Vec2 position = {}, bool sliced = false);

// A flat rectangle of one colour (overlays, dimmers).
tp::Image* Solid(tp::GameObject* parent, const std::string& name, tp::Color color, tp::Vec2 size,
                 tp::Vec2 position = {});

tp::Text* Label(tp::GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                tp::Vec2 size, tp::Vec2 position = {}, bool bold = false,
                tp::Text::HAlign align = tp::Text::HAlign::Center, tp::Color color = tp::theme::kText);

// A button whose face is a sprite (sliced for the pill buttons), with an optional caption and icon.
struct ButtonParts {
  tp::GameObject* object = nullptr;
  tp::Button* button = nullptr;
  tp::Image* face = nullptr;
  tp::Text* caption = nullptr;
  tp::Image* icon = nullptr;
};
ButtonParts MakeButton(tp::GameObject* parent, const std::string& name, const std::string& sprite, tp::Vec2 size,
                       tp::Vec2 position, const std::string& caption = "", const std::string& icon = "",
                       float captionSize = 34);

}  // namespace scenes::layout
