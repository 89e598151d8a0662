// Small builders the scene layouts use: named objects with an image, a label or a button, placed on the canvas.
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/vec.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tp {
class Button;
}

namespace layout {

// The palette of the look: one place for every colour the screens use.
namespace colors {
inline const tp::Color kText = tp::Color::Hex(0xF6F1E7);
inline const tp::Color kTextDark = tp::Color::Hex(0x24313C);
inline const tp::Color kTextMuted = tp::Color::Hex(0x9FB3C2);
inline const tp::Color kGold = tp::Color::Hex(0xFFD25A);
inline const tp::Color kBackground = tp::Color::Hex(0x0B1826);
inline const tp::Color kShade = tp::Color::Hex(0x05101A);
}  // namespace colors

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
                tp::Text::HAlign align = tp::Text::HAlign::Center, tp::Color color = colors::kText);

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

}  // namespace layout
