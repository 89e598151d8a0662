// Toggle: state, notice and the on/off pictures.
#include "platform/ui/toggle.h"

#include "platform/engine/game_object.h"

namespace tp {

// Keeps one on/off flag and mirrors it into two optional picture objects. A tap uses the same
// setter as code does: it drops an unchanged value, then updates the pictures before it tells
// listeners.
void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowState();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGraphics(GameObject* onGraphic, GameObject* offGraphic) {
  onGraphic_ = Handle<GameObject>(onGraphic);
  offGraphic_ = Handle<GameObject>(offGraphic);
  // Matches new pictures to the state at once, without a notice.
  ShowState();
}

void Toggle::ShowState() {
  if (GameObject* g = onGraphic_.get()) g->SetActive(isOn_);
  if (GameObject* g = offGraphic_.get()) g->SetActive(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace tp
