// Dropdown: shows the chosen option; a tap opens the list of options over everything else (scrolling when
// long), and choosing one or tapping outside closes it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/handle.h"
#include "platform/engine/vec.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sprite.h"
#include "platform/ui/theme.h"

namespace tp {

class GameObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct Style {
    SpritePtr panelSprite;  // sliced behind the list; a flat panel of panelColor when empty
    Color panelColor = Color::Hex(0x173247);
    Color textColor = theme::kText;
    Color selectedColor = Color::Hex(0x2E5673);
    float itemHeight = 64;
    float fontSize = 30;
    int maxVisibleItems = 6;
  };

  Dropdown() : Selectable(1) {}

  const std::vector<std::string>& options() const { return options_; }
  // Replaces the options; the value is kept when still in range, else it becomes 0 (without a notice).
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  // Out-of-range values are refused (the value stays).
  void SetValue(int value, bool notify = true);
  Event<int> onValueChanged;

  void SetCaptionText(Text* caption);
  void SetStyle(Style style) { style_ = std::move(style); }

  bool isOpen() const { return static_cast<bool>(list_); }
  // The open list ("Dropdown List", items at "Viewport/Content/Item <i>"); nullptr when closed.
  GameObject* list() const { return list_.get(); }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;

 private:
  void ShowCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Text> caption_;
  Style style_;
  Handle<GameObject> list_, blocker_;
};

}  // namespace tp
