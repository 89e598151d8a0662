// MyButton: the click listener and its sound.
#include "flow/buttons/my_button.h"

#include "flow/sound.h"
#include "platform/engine/game_object.h"

namespace flow {

void MyButton::PlayClickSound() {
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void MyButton::Start() {
  button = GetComponent<tp::Button>();
  if (tp::Button* b = button.get()) {
    // OnButtonClick is virtual, so a click runs the subclass's override; that override must call
    // this class's version for the click to sound.
    b->onClick.AddListener(tp::WhileAlive(this, &MyButton::OnButtonClick));
  }
}

void MyButton::OnButtonClick() { PlayClickSound(); }

}  // namespace flow
