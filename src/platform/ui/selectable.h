// Selectable: what buttons, switches and fields share: the interactable flag (dimmed when off) and the
// pressed look (drawn slightly smaller while held).
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/draw_modifier.h"
#include "platform/ui/event_handlers.h"

namespace tp {

class Selectable : public DrawModifier, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static constexpr float kDisabledAlpha = 0.5f;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, active, and not inside a CanvasGroup that turns interaction off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  // Scale while held; 1 turns the press look off.
  float pressScale() const { return pressScale_; }
  void SetPressScale(float scale) { pressScale_ = scale; }

  float drawAlpha() const override { return interactable_ ? 1 : kDisabledAlpha; }
  float drawScale() const override { return pressed_ ? pressScale_ : 1; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;

 protected:
  explicit Selectable(float pressScale) : pressScale_(pressScale) {}

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
  float pressScale_;
};

}  // namespace tp
