// Button: the click.
#include "platform/ui/button.h"

namespace tp {

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace tp
