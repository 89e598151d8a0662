/*
 * Builds the named, sized and placed objects that the scene layouts are made of, each attached to
 * its parent as it is created. Every builder goes through Node and adds its components on top;
 * MakeButton also uses Picture and Label for its icon and caption. The raw pointers returned are
 * for further setup by the caller, and no state is kept between calls.
 */
#include "scenes/layout_kit.h"

#include "platform/ui/button.h"
#include <algorithm>

#include "platform/ui/resources.h"

namespace scenes::layout {

tp::GameObject* Node(tp::GameObject* parent, const std::string& name, tp::Vec2 size, tp::Vec2 position) {
  tp::GameObject* o = parent->CreateChild(name);
  o->SetSize(size);
  o->SetLocalPosition({position.x, position.y, 0});
  return o;
}

tp::Image* Picture(tp::GameObject* parent, const std::string& name, const std::string& sprite, tp::Vec2 size,
                   tp::Vec2 position, bool sliced) {
  tp::GameObject* o = Node(parent, name, size, position);
  auto* image = o->AddComponent<tp::Image>();
  image->SetSprite(tp::Resources::LoadSprite(sprite));
  if (sliced) image->SetType(tp::Image::Type::Sliced);
  // A picture laid over a button must not take the tap meant for it; a caller that wants taps
  // turns this back on.
  image->SetRaycastTarget(false);
  return image;
}

tp::Image* Solid(tp::GameObject* parent, const std::string& name, tp::Color color, tp::Vec2 size,
                 tp::Vec2 position) {
  tp::GameObject* o = Node(parent, name, size, position);
  // Unlike Picture, the raycast setting is left as the component has it, since these rectangles
  // also serve as touch areas.
  auto* image = o->AddComponent<tp::Image>();
  image->SetColor(color);
  return image;
}

tp::Text* Label(tp::GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                tp::Vec2 size, tp::Vec2 position, bool bold, tp::Text::HAlign align, tp::Color color) {
  tp::GameObject* o = Node(parent, name, size, position);
  auto* label = o->AddComponent<tp::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetBold(bold);
  label->SetAlignment(align, tp::Text::VAlign::Middle);
  label->SetColor(color);
  return label;
}

ButtonParts MakeButton(tp::GameObject* parent, const std::string& name, const std::string& sprite, tp::Vec2 size,
                       tp::Vec2 position, const std::string& caption, const std::string& icon, float captionSize) {
  ButtonParts parts;
  parts.object = Node(parent, name, size, position);
  parts.face = parts.object->AddComponent<tp::Image>();
  parts.face->SetSprite(tp::Resources::LoadSprite(sprite));
  // Only a sprite that loaded and has borders is sliced; otherwise the image type stays as it was.
  if (parts.face->sprite() && parts.face->sprite()->border().any()) parts.face->SetType(tp::Image::Type::Sliced);
  parts.button = parts.object->AddComponent<tp::Button>();
  if (!icon.empty()) {
    // Half the shorter side: a 112x112 face gets a 56-unit icon, which callers may resize.
    float side = std::min(size.x, size.y) * 0.5f;
    parts.icon = Picture(parts.object, "Icon", icon, {side, side});
  }
  // An empty string leaves the part null, so callers must know what they asked for before using
  // `caption` or `icon`.
  if (!caption.empty())
    parts.caption = Label(parts.object, "Label", caption, captionSize, {size.x - 16, size.y}, {0, 4}, true);
  return parts;
}

}  // namespace scenes::layout
