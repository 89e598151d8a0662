// Selectable: interactable state and press feedback.
#include "platform/ui/selectable.h"

#include "platform/engine/engine.h"
#include "platform/ui/canvas_group.h"

namespace tp {

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  // Dropping a held press here keeps a control that is switched off mid-press from still being
  // drawn at its pressed scale.
  if (!on) SetPressed(false);
  Engine::MarkDirty();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  // At scale 1, drawScale gives the same value pressed or not, so there is nothing to redraw.
  if (pressScale_ != 1) Engine::MarkDirty();
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button == 0 && IsInteractable()) SetPressed(true);
}

// Releases unconditionally, so a press ends even if interaction was turned off meanwhile.
void Selectable::OnPointerUp(PointerEventData&) { SetPressed(false); }

void Selectable::OnDisable() { SetPressed(false); }

}  // namespace tp
