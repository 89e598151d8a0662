// MyButton: the click listener and its sound.
#include "flow/buttons/my_button.h"

#include "flow/sound.h"
#include "platform/engine/game_object.h"

void MyButton::PlayClickSound() {
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void MyButton::Start() {
  button = GetComponent<tp::Button>();
  if (tp::Button* b = button.get()) {
    // The listener keeps a handle instead of `this`: a click after the component is gone finds
    // null and does nothing. The virtual call reaches the subclass's action.
    tp::Handle<MyButton> self(this);
    b->onClick.AddListener([self] {
      if (MyButton* m = self.get()) m->OnButtonClick();
    });
  }
}

void MyButton::OnButtonClick() { PlayClickSound(); }
