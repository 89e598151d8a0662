// TButton: flipping the state and its picture.
#include "flow/buttons/t_button.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace flow {

// Plays no sound, unlike a click. On an object without an image only the state changes.
void TButton::SetIsOn(bool value) {
  isOn = value;
  UpdatePicture();
}

void TButton::OnButtonClick() {
  MyButton::OnButtonClick();
  SetIsOn(!isOn);
}

void TButton::UpdatePicture() {
  if (auto* image = GetComponent<tp::Image>()) image->SetSprite(isOn ? on : off);
}

}  // namespace flow
