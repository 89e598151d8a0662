// Button: raises onClick when tapped (pressed and released on it without dragging), if interactable.
#pragma once

#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace tp {

class Button : public Selectable, public IPointerClickHandler {
 public:
  static constexpr float kPressScale = 0.95f;
  Button() : Selectable(kPressScale) {}

  Event<> onClick;

  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace tp
